/*
 * Tests destroying and cloning of objects and components. Destroy marks its target and leaves the
 * work to the end of the frame, while DestroyImmediate does it before returning; both close the
 * hooks in the same order and take child objects along. Instantiate copies a tree through
 * registered component types and their visited fields, points internal references at the copies,
 * and only then lets the clone wake. Recorders log the hooks for the first group, and Turret
 * carries the fields for the second.
 */
#include "engine/Scene/ObjectOperations.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Core/Ref.h"
#include "engine/Scene/ComponentCloner.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"
#include "tests/engine/Scene/LifecycleRecorder.h"
#include "tests/support/TestEngine.h"

namespace Testing {
namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;

// Authored fields, one of them a reference that should follow the clone.
class Turret : public Engine::Component {
public:
    float range = 1.0f;
    Ref<Engine::Transform> barrel;
    Ref<SceneObject> outside;
    // Starts at -1, which neither the default range of 1 nor the copied 42 can be mistaken for. It
    // is not visited, so a clone's value comes from its own Awake.
    float rangeSeenInAwake = -1.0f;

    void Visit(Engine::FieldVisitor& v) override {
        v("range", range);
        v("barrel", barrel);
        v("outside", outside);
    }

protected:
    void Awake() override { rangeSeenInAwake = range; }
};

}  // namespace
}  // namespace Testing

// Stands outside the test namespaces, which are closed before it and reopened after it.
// LifecycleRecorder is not registered here, and the last test relies on the cloner being unable to
// make one.
ZELVANE_REGISTER_COMPONENT(Testing::Turret)

namespace Testing {
namespace {

class ObjectOperationsTest : public ::testing::Test {
protected:
    TestEngine engine;
    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
};

TEST_F(ObjectOperationsTest, DestroyIsDeferredToTheFrameEndAndTakesTheSubtree) {
    auto parent = SceneObject::Create("parent");
    auto child = SceneObject::Create("child", &parent->transform());
    parent->AddComponent<LifecycleRecorder>(log, "p");
    child->AddComponent<LifecycleRecorder>(log, "c");
    Ref<SceneObject> parentRef(parent);
    Ref<SceneObject> childRef(child);
    log->clear();

    Engine::Destroy(parent);
    EXPECT_TRUE(parentRef);
    EXPECT_TRUE(parent->isDestroyPending());
    // Nothing has been told yet: even OnDisable waits for the end of the frame.
    EXPECT_TRUE(log->empty());

    engine.RunFrames(1);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    // The whole subtree is disabled before any of it is destroyed, with the parent ahead of the
    // child in both rounds.
    EXPECT_EQ(*log, (CallLog{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    // The local shared pointer keeps the destroyed object's memory, so it can still be asked for
    // its scene.
    EXPECT_EQ(parent->scene(), nullptr);
    // One frame of 1/60 s is shorter than a fixed step of 0.02 s.
    EXPECT_EQ(engine.Loop().fixedStepCount(), 0);
}

TEST_F(ObjectOperationsTest, DestroyImmediateActsAtOnceAndOnlyOnce) {
    auto object = SceneObject::Create("object");
    auto* recorder = object->AddComponent<LifecycleRecorder>(log, "a");
    Ref<LifecycleRecorder> recorderRef(recorder);
    log->clear();

    Engine::DestroyImmediate(object);
    // Destroying again, at once or deferred, must do nothing; the log below holds a single
    // OnDisable and OnDestroy.
    Engine::DestroyImmediate(object);
    Engine::Destroy(object);
    engine.RunFrames(1);
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(*log, (CallLog{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_TRUE(Engine::SceneManager::GetActiveScene()->GetRootGameObjects().empty());
}

TEST_F(ObjectOperationsTest, DestroyingAComponentKeepsItsObject) {
    auto object = SceneObject::Create("object");
    auto* recorder = object->AddComponent<LifecycleRecorder>(log, "a");
    Engine::Destroy(static_cast<Engine::Object*>(recorder));
    engine.RunFrames(1);
    EXPECT_EQ(object->GetComponent<LifecycleRecorder>(), nullptr);
    EXPECT_FALSE(object->IsDestroyed());

    // A transform cannot be removed from its object on its own: the request is reported as an
    // error and the transform stays.
    Engine::Destroy(static_cast<Engine::Object*>(&object->transform()));
    engine.RunFrames(1);
    EXPECT_TRUE(engine.Console().Contains(Engine::LogType::Error, "Transform"));
    EXPECT_FALSE(object->transform().IsDestroyed());
}

TEST_F(ObjectOperationsTest, NeverAwokenObjectsGetNoOnDestroy) {
    auto object = SceneObject::Create("object");
    object->SetActive(false);
    object->AddComponent<LifecycleRecorder>(log, "a");
    Engine::DestroyImmediate(object);
    // The component was added to an inactive object and has not had Awake, so it gets no closing
    // hooks either.
    EXPECT_TRUE(log->empty());
}

TEST_F(ObjectOperationsTest, InstantiateNamesTheCloneAndCopiesTheTree) {
    auto original = SceneObject::Create("Tower");
    original->SetLayer(8);
    original->SetTag("Enemy");
    original->transform().SetPosition({1, 2, 3});
    auto barrel = SceneObject::Create("Barrel", &original->transform());
    barrel->transform().SetLocalPosition({0, 1, 0});
    auto hidden = SceneObject::Create("Hidden", &original->transform());
    hidden->SetActive(false);
    auto elsewhere = SceneObject::Create("Elsewhere");
    auto* turret = original->AddComponent<Turret>();
    turret->range = 42.0f;
    turret->barrel = Ref<Engine::Transform>(&barrel->transform());
    // Points outside the cloned tree, so the copy must refer to the same object, whereas `barrel`
    // lies inside and must be redirected.
    turret->outside = Ref<SceneObject>(elsewhere);

    auto clone = Engine::Instantiate(*original);
    EXPECT_EQ(clone->name(), "Tower(Clone)");
    EXPECT_EQ(clone->layer(), 8);
    EXPECT_EQ(clone->tag(), "Enemy");
    EXPECT_EQ(clone->transform().position(), (Vector3{1, 2, 3}));
    ASSERT_EQ(clone->transform().childCount(), 2);
    Engine::Transform& clonedBarrel = clone->transform().GetChild(0);
    // Only the root of the clone gets the "(Clone)" suffix; children keep their names and their
    // order.
    EXPECT_EQ(clonedBarrel.name(), "Barrel");
    EXPECT_NE(&clonedBarrel, &barrel->transform());
    // The hidden child's inactive flag is copied as well.
    EXPECT_FALSE(clone->transform().GetChild(1).sceneObject().activeSelf());

    auto* copy = clone->GetComponent<Turret>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->range, 42.0f);
    EXPECT_EQ(copy->rangeSeenInAwake, 42.0f);  // Awake runs after the fields are copied
    EXPECT_EQ(copy->barrel.Get(), &clonedBarrel);
    EXPECT_EQ(copy->outside.Get(), elsewhere.get());
}

TEST_F(ObjectOperationsTest, InstantiateUnderAParentKeepsLocalOrWorldPoseAsAsked) {
    auto original = SceneObject::Create("Prefab");
    original->transform().SetPosition({1, 0, 0});
    auto parent = SceneObject::Create("Parent");
    parent->transform().SetPosition({0, 10, 0});

    auto local = Engine::Instantiate(*original, &parent->transform(), false);
    EXPECT_EQ(local->transform().parent(), &parent->transform());
    // The prefab's (1, 0, 0) is taken as a local position under a parent at (0, 10, 0), which
    // gives (1, 10, 0).
    EXPECT_EQ(local->transform().position(), (Vector3{1, 10, 0}));
    auto world = Engine::Instantiate(*original, &parent->transform(), true);
    // Here the world position is kept, so the parent's offset has to be cancelled in the local
    // one.
    EXPECT_EQ(world->transform().position(), (Vector3{1, 0, 0}));
}

TEST_F(ObjectOperationsTest, InstantiatingAComponentReturnsTheClonesCounterpart) {
    auto original = SceneObject::Create("Prefab");
    original->AddComponent<LifecycleRecorder>(log, "unregistered");
    auto* turret = original->AddComponent<Turret>();
    // Passing a component clones the object that owns it, with its other components, and returns
    // the matching component of the clone.
    Turret* copy = Engine::Instantiate(*turret);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, turret);
    EXPECT_EQ(copy->sceneObject().name(), "Prefab(Clone)");
    // A component type the cloner cannot make is named in an error and skipped.
    EXPECT_TRUE(engine.Console().Contains(Engine::LogType::Error, "LifecycleRecorder"));
}

}  // namespace
}  // namespace Testing
