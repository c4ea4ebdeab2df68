/*
 * Checks that view behaviours are built by the dependency container and then given their model,
 * layout and factories. The test behaviour exposes what it received, so a test can compare it by
 * pointer with the fixture's own objects. A recording layout factory shows where a layout goes
 * when its behaviour is shut down. The remaining tests cover creation through the interface, a
 * type of the wrong kind, and use after the factory or its container has been disposed.
 */
#include "game/Scripts/MVVM/Factory/ViewBehaviourFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DI/Container.h"
#include "engine/DI/TypeRegistry.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "foundation/MVVM/Runtime/BaseViewModel.h"
#include "foundation/MVVM/Runtime/ViewBehaviour.h"
#include "tests/support/TestEngine.h"

namespace BehaviourFactoryTesting {

// Serves as the injected dependency. Tests compare its address, not its text, to see that the
// bound instance itself was passed on.
struct Greeting {
    std::string text = "hello";
};

class CardModel final : public KalvoraGames::MVVM::BaseViewModel {};
class CardLayout final : public KalvoraGames::MVVM::ViewLayout {};

// Records what the factory gave it.
class CardBehaviour final : public KalvoraGames::MVVM::ViewBehaviour<CardLayout, CardModel> {
public:
    using Inject = Engine::DI::Deps<Greeting>;
    // The parameter matches the Inject list above, which tells the container what to resolve for
    // this constructor.
    explicit CardBehaviour(std::shared_ptr<Greeting> greeting) : greeting(std::move(greeting)) {}

    std::shared_ptr<Greeting> greeting;
    // This accessor and the two after it forward the base class's own under other names, so that
    // tests can read what the factory supplied.
    CardLayout* Layout() const { return ViewLayout(); }
    const std::shared_ptr<CardModel>& Model() const { return ViewModel(); }
    KalvoraGames::MVVM::IViewBehaviourFactory* BehaviourFactory() const { return ViewBehaviourFactory(); }

protected:
    Engine::Task<> AssembleSubViewBehaviours() override { return Engine::Task<>::CompletedTask(); }
    Engine::Task<> InitializeInternal() override { return Engine::Task<>::CompletedTask(); }
    void DeInitializeInternal() override {}
};

// Shares the layout and model types of CardBehaviour but is not derived from it, so the behaviour
// type alone is wrong when it is requested in its place.
class OtherBehaviour final : public KalvoraGames::MVVM::ViewBehaviour<CardLayout, CardModel> {
protected:
    Engine::Task<> AssembleSubViewBehaviours() override { return Engine::Task<>::CompletedTask(); }
    Engine::Task<> InitializeInternal() override { return Engine::Task<>::CompletedTask(); }
    void DeInitializeInternal() override {}
};

// Records the layouts released through it.
class RecordingLayoutFactory final : public KalvoraGames::MVVM::IViewLayoutFactory {
public:
    std::vector<KalvoraGames::MVVM::ViewLayout*> released;
    // The tests supply their layouts directly, so only Release matters here.
    Engine::Task<KalvoraGames::MVVM::ViewLayout*> Get(std::string) override { co_return nullptr; }
    void Release(KalvoraGames::MVVM::ViewLayout* layout) override { released.push_back(layout); }
};

}  // namespace BehaviourFactoryTesting

// The types are registered so that they can be created from type information. OtherBehaviour is
// registered too, so its refusal can't be put down to an unknown type.
ZELVANE_REGISTER_COMPONENT(BehaviourFactoryTesting::CardLayout)
ZELVANE_DI_REGISTER_TYPE(BehaviourFactoryTesting::CardBehaviour)
ZELVANE_DI_REGISTER_TYPE(BehaviourFactoryTesting::OtherBehaviour)

namespace {

using namespace BehaviourFactoryTesting;
using KalvoraGames::Zelvane::ViewBehaviourFactory;

class ViewBehaviourFactoryTest : public ::testing::Test {
protected:
    // Runs after the members below are initialised, so container and greeting already exist.
    // Binding the instance makes the container hand out this very object.
    ViewBehaviourFactoryTest() { container->Bind<Greeting>().FromInstance(greeting); }

    Testing::TestEngine engine;
    std::shared_ptr<Greeting> greeting = std::make_shared<Greeting>();
    std::shared_ptr<Engine::DI::Container> container = std::make_shared<Engine::DI::Container>();
    std::shared_ptr<RecordingLayoutFactory> layoutFactory = std::make_shared<RecordingLayoutFactory>();
    // Receives the container by reference and is declared after it, so it is destroyed first.
    ViewBehaviourFactory factory{layoutFactory, *container};
    std::shared_ptr<Engine::SceneObject> object = Engine::SceneObject::Create("Card");
    // The scene object owns the component; this pointer is good only while object lives.
    CardLayout* layout = object->AddComponent<CardLayout>();
    std::shared_ptr<CardModel> model = std::make_shared<CardModel>();
};

TEST_F(ViewBehaviourFactoryTest, CreateBuildsFromTheContainerAndConstructsWithoutInitialising) {
    auto behaviour = factory.Create<CardBehaviour>(model, layout);

    ASSERT_NE(behaviour, nullptr);
    EXPECT_EQ(behaviour->greeting, greeting);
    EXPECT_EQ(behaviour->Model(), model);
    EXPECT_EQ(behaviour->Layout(), layout);
    EXPECT_EQ(behaviour->BehaviourFactory(), &factory);
    // Creation hands everything over but leaves initialisation to the caller.
    EXPECT_EQ(behaviour->state(), CardBehaviour::State::None);

    // The held layout factory is the one the layout goes back through.
    behaviour->Initialize().Forget();
    behaviour->DeInitialize();
    EXPECT_EQ(layoutFactory->released, std::vector<KalvoraGames::MVVM::ViewLayout*>{layout});
}

TEST_F(ViewBehaviourFactoryTest, CreateThroughTheInterfaceUsesTheRegisteredType) {
    // Calling through the base reference selects the interface's Create template instead of the
    // one the concrete class offers.
    KalvoraGames::MVVM::IViewBehaviourFactory& asInterface = factory;
    auto behaviour = asInterface.Create<CardBehaviour>(model, layout);
    ASSERT_NE(behaviour, nullptr);
    EXPECT_EQ(behaviour->Layout(), layout);
}

TEST_F(ViewBehaviourFactoryTest, ABehaviourTypeOfTheWrongKindIsRefused) {
    try {
        // The template argument says what the caller expects and the type id says what to build.
        // The two disagree, and the error must name the type that was asked for.
        factory.Create<CardBehaviour>(typeid(OtherBehaviour), model, layout);
        FAIL() << "no failure";
    } catch (const Engine::InvalidOperationException& error) {
        EXPECT_NE(std::string(error.what()).find("OtherBehaviour"), std::string::npos) << error.what();
    }
}

TEST_F(ViewBehaviourFactoryTest, CreateAfterDisposeOrAfterTheContainerEndedThrows) {
    // The factory itself is still usable here; only its container has ended.
    container->Dispose();
    EXPECT_THROW(factory.Create<CardBehaviour>(model, layout), Engine::InvalidOperationException);

    // A fresh container, since the fixture's one is already disposed. This way the second
    // exception can come only from the factory's own disposal.
    auto other = std::make_shared<Engine::DI::Container>();
    ViewBehaviourFactory disposed{layoutFactory, *other};
    disposed.Dispose();
    EXPECT_THROW(disposed.Create<CardBehaviour>(model, layout), Engine::InvalidOperationException);
}

}  // namespace
