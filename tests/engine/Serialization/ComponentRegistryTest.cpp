/*
 * Looks components up by text and goes back from an object to its name. Three classes are
 * registered at global scope, two of them sharing the short name Marker in different namespaces so
 * that this name has no single owner. Create turns a name into an object, Resolve explains a
 * refusal, and NameOf and CreateLike start from an existing object.
 */
#include "engine/Serialization/ComponentRegistry.h"

#include <gtest/gtest.h>

#include "engine/Scene/Component.h"

namespace ComponentRegistryTests {
namespace Red {
class Marker : public Engine::Component {};
}  // namespace Red
namespace Blue {
class Marker : public Engine::Component {};
}  // namespace Blue
class UniqueMarker : public Engine::Component {};
}  // namespace ComponentRegistryTests

// The types are given with their full C++ path, but lookups write it with dots:
// ComponentRegistryTests::Red::Marker is found as "ComponentRegistryTests.Red.Marker".
ZELVANE_REGISTER_COMPONENT(ComponentRegistryTests::Red::Marker)
ZELVANE_REGISTER_COMPONENT(ComponentRegistryTests::Blue::Marker)
ZELVANE_REGISTER_COMPONENT(ComponentRegistryTests::UniqueMarker)

namespace ComponentRegistryTests {

using Engine::ComponentRegistry;

TEST(ComponentRegistryTest, CreatesByFullOrUniqueShortName) {
    auto byFull = ComponentRegistry::Create("ComponentRegistryTests.UniqueMarker");
    auto byShort = ComponentRegistry::Create("UniqueMarker");
    ASSERT_NE(byFull, nullptr);
    ASSERT_NE(byShort, nullptr);
    EXPECT_NE(dynamic_cast<UniqueMarker*>(byShort.get()), nullptr);
    // Both names lead to the same type, yet each call must give an object of its own.
    EXPECT_NE(byFull, byShort);
    EXPECT_EQ(ComponentRegistry::NameOf(*byShort), "ComponentRegistryTests.UniqueMarker");
    EXPECT_NE(dynamic_cast<UniqueMarker*>(ComponentRegistry::CreateLike(*byShort).get()), nullptr);
}

TEST(ComponentRegistryTest, AmbiguousAndUnknownNamesCreateNothingAndSayWhy) {
    std::string problem;
    EXPECT_EQ(ComponentRegistry::Create("Marker"), nullptr);
    // Create only returns null; Resolve returns an empty name and puts the reason into the string
    // it is handed.
    EXPECT_EQ(ComponentRegistry::Resolve("Marker", &problem), "");
    EXPECT_NE(problem.find("ambiguous component type 'Marker'"), std::string::npos) << problem;
    // The temporary pointer lives until the end of this whole expression, so the cast still has an
    // object to look at.
    EXPECT_NE(
        dynamic_cast<Red::Marker*>(ComponentRegistry::Create("ComponentRegistryTests.Red.Marker").get()),
        nullptr);

    EXPECT_EQ(ComponentRegistry::Create("NoSuchThing"), nullptr);
    EXPECT_EQ(ComponentRegistry::Resolve("NoSuchThing", &problem), "");
    EXPECT_NE(problem.find("unknown component type 'NoSuchThing'"), std::string::npos) << problem;
}

TEST(ComponentRegistryTest, UnregisteredTypesHaveNoName) {
    // This class is not passed to the registration macro, so there is no name to report and
    // nothing to create from it.
    class Local : public Engine::Component {};
    Local local;
    EXPECT_EQ(ComponentRegistry::NameOf(local), "");
    EXPECT_EQ(ComponentRegistry::CreateLike(local), nullptr);
}

}  // namespace ComponentRegistryTests
