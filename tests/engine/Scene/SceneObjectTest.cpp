/*
 * Checks how a scene object holds its components and answers queries for them, on itself, up and
 * down the hierarchy and across scenes. The component types carry no state, so results are
 * compared by address and order. No frames are run: an add, a destroy or a change of activity must
 * show in the very next query.
 */
#include "engine/Scene/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Core/Exception.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/Transform.h"
#include "tests/support/TestEngine.h"

namespace Testing {
namespace {

using Engine::SceneObject;

struct Motor : Engine::Component {};
struct Wheel : Engine::Component {};
// A query for Wheel matches this type too, but one for SpareWheel does not match a plain Wheel.
struct SpareWheel : Wheel {};

class SceneObjectTest : public ::testing::Test {
protected:
    TestEngine engine;
};

TEST_F(SceneObjectTest, CreateMakesAnActiveRootOfTheActiveSceneWithATransform) {
    auto object = SceneObject::Create("car");
    ASSERT_NE(Engine::SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(object->scene(), Engine::SceneManager::GetActiveScene());
    EXPECT_TRUE(object->activeInHierarchy());
    EXPECT_EQ(object->GetComponent<Engine::Transform>(), &object->transform());
    EXPECT_EQ(object->components().front().get(), &object->transform());
    EXPECT_EQ(object->scene()->GetRootGameObjects().front(), object);
}

TEST_F(SceneObjectTest, GetComponentFindsTheFirstOfATypeIncludingDerivedOnes) {
    auto car = SceneObject::Create("car");
    // The derived type is added first, so the order of adding, not an exact type match, decides
    // which Wheel is returned.
    auto* spare = car->AddComponent<SpareWheel>();
    auto* wheel = car->AddComponent<Wheel>();
    EXPECT_EQ(car->GetComponent<Wheel>(), spare);
    EXPECT_EQ(car->GetComponents<Wheel>(), (std::vector<Wheel*>{spare, wheel}));
    EXPECT_EQ(car->GetComponent<Motor>(), nullptr);
    Motor* none = nullptr;
    EXPECT_FALSE(car->TryGetComponent(none));
    // A component passes the query to its object: wheel is no SpareWheel itself, but its sibling
    // is found.
    EXPECT_EQ(wheel->GetComponent<SpareWheel>(), spare);
}

TEST_F(SceneObjectTest, LookupsFollowComponentsAddedAndDestroyed) {
    auto car = SceneObject::Create("car");
    EXPECT_EQ(car->GetComponent<Wheel>(), nullptr);  // a remembered "none"
    EXPECT_TRUE(car->GetComponents<Wheel>().empty());
    // Adding has to drop the remembered answers, the empty ones included.
    auto* wheel = car->AddComponent<Wheel>();
    EXPECT_EQ(car->GetComponent<Wheel>(), wheel);
    // The new component counts under its own type and under its base, so both lookups must find
    // it.
    auto* spare = car->AddComponent<SpareWheel>();
    EXPECT_EQ(car->GetComponents<Wheel>(), (std::vector<Wheel*>{wheel, spare}));
    EXPECT_EQ(car->GetComponent<SpareWheel>(), spare);

    // The component is gone after this call; from here on wheel must not be dereferenced.
    Engine::DestroyImmediate(wheel);
    EXPECT_EQ(car->GetComponent<Wheel>(), spare);
    Engine::DestroyImmediate(spare);
    EXPECT_EQ(car->GetComponent<Wheel>(), nullptr);
    EXPECT_EQ(car->GetComponent<SpareWheel>(), nullptr);
    EXPECT_TRUE(car->GetComponents<Wheel>().empty());
}

TEST_F(SceneObjectTest, ComponentsInChildrenSkipInactiveObjectsUnlessAsked) {
    auto car = SceneObject::Create("car");
    auto axle = SceneObject::Create("axle", &car->transform());
    auto hidden = SceneObject::Create("hidden", &car->transform());
    auto* front = axle->AddComponent<Wheel>();
    auto* spare = hidden->AddComponent<Wheel>();
    hidden->SetActive(false);

    EXPECT_EQ(car->GetComponentInChildren<Wheel>(), front);
    EXPECT_EQ(car->GetComponentsInChildren<Wheel>(), (std::vector<Wheel*>{front}));
    EXPECT_EQ(car->GetComponentsInChildren<Wheel>(true), (std::vector<Wheel*>{front, spare}));
    // The search includes the object it starts from: hidden owns a Wheel but is inactive itself,
    // so nothing is returned.
    EXPECT_EQ(hidden->GetComponentInChildren<Wheel>(), nullptr);

    auto* body = car->AddComponent<Motor>();
    EXPECT_EQ(axle->GetComponentInParent<Motor>(), body);
    EXPECT_EQ(hidden->GetComponentInParent<Wheel>(), nullptr);
    EXPECT_EQ(hidden->GetComponentInParent<Wheel>(true), spare);
}

TEST_F(SceneObjectTest, LayerOutsideRangeIsRejected) {
    auto object = SceneObject::Create("object");
    object->SetLayer(31);
    EXPECT_EQ(object->layer(), 31);
    // 31 is the highest layer. A rejected value throws and is not stored, so the old layer
    // remains.
    EXPECT_THROW(object->SetLayer(32), Engine::ArgumentException);
    EXPECT_THROW(object->SetLayer(-1), Engine::ArgumentException);
    EXPECT_EQ(object->layer(), 31);
}

TEST_F(SceneObjectTest, RenamingCarriesToComponentsAndFindSeesOnlyActiveObjects) {
    auto object = SceneObject::Create("old");
    auto* wheel = object->AddComponent<Wheel>();
    object->SetName("Player");
    EXPECT_EQ(wheel->name(), "Player");
    EXPECT_EQ(SceneObject::Find("Player"), object.get());
    object->SetActive(false);
    EXPECT_EQ(SceneObject::Find("Player"), nullptr);
}

TEST_F(SceneObjectTest, AddingAnAttachedOrNullComponentIsRejected) {
    auto a = SceneObject::Create("a");
    auto b = SceneObject::Create("b");
    // A component made outside an object can be attached once. A second Transform is refused too,
    // since the object already has its own.
    auto wheel = std::make_shared<Wheel>();
    a->AddComponent(wheel);
    EXPECT_THROW(b->AddComponent(wheel), Engine::ArgumentException);
    EXPECT_THROW(b->AddComponent(nullptr), Engine::ArgumentException);
    EXPECT_THROW(b->AddComponent(std::make_shared<Engine::Transform>()), Engine::ArgumentException);
}

TEST_F(SceneObjectTest, FindObjectsOfTypeSearchesEveryLoadedScene) {
    auto a = SceneObject::Create("a");
    auto* first = a->AddComponent<Wheel>();
    Engine::Scene& other = Engine::SceneManager::CreateScene("Other");
    // b gets its Wheel only after the move, so the search must reach the scene of a and the other
    // one as well.
    auto b = SceneObject::Create("b");
    Engine::SceneManager::MoveGameObjectToScene(*b, other);
    auto* second = b->AddComponent<Wheel>();
    EXPECT_EQ(Engine::FindObjectOfType<Wheel>(), first);
    EXPECT_EQ(Engine::FindObjectsOfType<Wheel>(), (std::vector<Wheel*>{first, second}));
}

}  // namespace
}  // namespace Testing
