/*
 * Checks that the container can build a class known only by its type_index, and that the registry
 * finds it by a dotted name. Registration supplies the entry, the container resolves the
 * dependencies, and InstantiateAs then converts the result to the requested base. The failure
 * tests compare message texts, so changing that wording breaks them.
 */
#include "engine/DI/TypeRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>

#include "engine/Core/Exception.h"
#include "engine/DI/Container.h"

namespace TypeRegistryTestTypes {

class IViewModel {
public:
    virtual ~IViewModel() = default;
    virtual std::string Title() const = 0;
};
class IDisposableModel {
public:
    virtual ~IDisposableModel() = default;
};
class IScreenModel : public virtual IViewModel {};

class Clock {};

// Reaches IViewModel through a virtual base, as interfaces that share a base do.
class LobbyViewModel : public IScreenModel, public virtual IDisposableModel {
public:
    using Inject = Engine::DI::Deps<Clock>;
    explicit LobbyViewModel(std::shared_ptr<Clock> clock) : clock(std::move(clock)) {}
    std::string Title() const override { return "Lobby"; }
    std::shared_ptr<Clock> clock;
};

class Unregistered {};

}  // namespace TypeRegistryTestTypes

// The type is given fully qualified at global scope. Its namespace becomes part of the registered
// name, with a dot in place of the double colon.
ZELVANE_DI_REGISTER_TYPE(TypeRegistryTestTypes::LobbyViewModel)

namespace {

using namespace TypeRegistryTestTypes;

TEST(TypeRegistryTest, ContainerBuildsARegisteredTypeKnownOnlyAtRunTime) {
    Engine::DI::Container container;
    container.Bind<Clock>().AsSingle();
    const std::type_index type = typeid(LobbyViewModel);

    auto erased = container.Instantiate(type);
    ASSERT_NE(erased, nullptr);
    // The erased pointer is cast back to exactly the type that was built; casting it to a base
    // instead would skip the pointer adjustment.
    EXPECT_EQ(static_cast<LobbyViewModel*>(erased.get())->clock, container.Resolve<Clock>());

    // With a virtual base, IViewModel's position inside the object is known only at run time. A
    // correct Title shows that the conversion went through the real type.
    auto model = container.InstantiateAs<IViewModel>(type);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Title(), "Lobby");
    EXPECT_NE(model, container.InstantiateAs<IViewModel>(type)) << "each call builds a new object";
}

TEST(TypeRegistryTest, FindsARegisteredTypeByItsDottedName) {
    const auto* entry = Engine::DI::TypeRegistry::FindByName("TypeRegistryTestTypes.LobbyViewModel");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->type, std::type_index(typeid(LobbyViewModel)));
    // The class exists but was not registered, and a lookup by name answers with null instead of
    // throwing.
    EXPECT_EQ(Engine::DI::TypeRegistry::FindByName("TypeRegistryTestTypes.Unregistered"), nullptr);
}

TEST(TypeRegistryTest, WrongBaseOrUnregisteredTypeFailsWithItsName) {
    Engine::DI::Container container;
    container.Bind<Clock>().AsSingle();
    try {
        // Clock is bound, so the dependency is available and the mismatch between the two types is
        // what fails.
        container.InstantiateAs<Clock>(typeid(LobbyViewModel));
        FAIL() << "expected an ArgumentException";
    } catch (const Engine::ArgumentException& error) {
        EXPECT_STREQ(error.what(),
                     "Type 'TypeRegistryTestTypes.LobbyViewModel' is not a 'TypeRegistryTestTypes.Clock'");
    }
    try {
        container.Instantiate(typeid(Unregistered));
        FAIL() << "expected an ArgumentException";
    } catch (const Engine::ArgumentException& error) {
        EXPECT_NE(std::string(error.what()).find("'TypeRegistryTestTypes.Unregistered' is not registered"),
                  std::string::npos)
            << error.what();
    }
}

TEST(TypeRegistryTest, MissingDependencyOfARunTimeTypeNamesIt) {
    Engine::DI::Container container;
    try {
        // Nothing is bound here, so the message must name both the missing Clock and the type that
        // needed it.
        container.Instantiate(typeid(LobbyViewModel));
        FAIL() << "expected a ResolveException";
    } catch (const Engine::DI::ResolveException& error) {
        EXPECT_STREQ(error.what(),
                     "Unable to resolve 'TypeRegistryTestTypes.Clock' while building "
                     "'TypeRegistryTestTypes.LobbyViewModel'");
    }
}

}  // namespace
