/*
 * Pins the order and timing of component hooks as the engine creates, activates, steps and
 * destroys objects. Recorders append each hook to one log shared by the test, so a comparison of
 * the whole log shows both order and absence. Awake and OnEnable run inside the call that makes a
 * component active; Start, FixedUpdate, Update and LateUpdate run as passes within a frame, and
 * deferred destruction ends it. Frames last 1/60 s and fixed steps 0.02 s, so the first frame of a
 * test has no FixedUpdate.
 */
#include "engine/Scene/Component.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Exception.h"
#include "engine/Core/Ref.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "tests/engine/Scene/LifecycleRecorder.h"
#include "tests/support/TestEngine.h"

namespace Testing {
namespace {

using Engine::SceneObject;

// Counts the one pass it takes part in; every other hook is the base version.
class UpdateOnly final : public Engine::Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

// Overrides only the late pass, so it shows that being left out of one pass does not drop a
// component from another.
class LateOnly final : public Engine::Component {
public:
    int lateUpdates = 0;

protected:
    void LateUpdate() override { ++lateUpdates; }
};

class ComponentLifecycle : public ::testing::Test {
protected:
    TestEngine engine;
    // Recorders share ownership, so a hook that runs while the engine is torn down still has a
    // log, even though this member is destroyed before the engine.
    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();

    LifecycleRecorder* Add(SceneObject& object, const std::string& label, int order = 0) {
        return object.AddComponent<LifecycleRecorder>(log, label, order);
    }
};

TEST_F(ComponentLifecycle, AwakeAndOnEnableRunAtOnceStartBeforeFirstUpdate) {
    auto object = SceneObject::Create("a");
    Add(*object, "a");
    EXPECT_EQ(*log, (CallLog{"a.Awake", "a.OnEnable"}));

    // Frame 1 ends at 1/60 s (no fixed step yet); frame 2 at 2/60 s crosses 0.02 s.
    engine.RunFrames(2);
    // Start appears once, ahead of the first Update, and the fixed step of frame 2 comes before
    // that frame's Update.
    EXPECT_EQ(*log, (CallLog{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.FixedUpdate",
                             "a.Update", "a.LateUpdate"}));
}

TEST_F(ComponentLifecycle, InactiveObjectDefersAwakeUntilActivated) {
    auto object = SceneObject::Create("a");
    object->SetActive(false);
    Add(*object, "a");
    engine.RunFrames(1);
    EXPECT_TRUE(log->empty());

    object->SetActive(true);
    EXPECT_EQ(*log, (CallLog{"a.Awake", "a.OnEnable"}));
    engine.RunFrames(1);
    // Entries 0 and 1 are Awake and OnEnable, so index 2 is the first hook of the frame.
    EXPECT_EQ(log->at(2), "a.Start");
}

TEST_F(ComponentLifecycle, DisabledComponentAwakesButNeitherStartsNorUpdatesUntilEnabled) {
    auto object = SceneObject::Create("a");
    object->SetActive(false);
    auto* recorder = Add(*object, "a");
    // Disabled while the object is still inactive, so activation finds it off and calls Awake
    // without OnEnable.
    recorder->SetEnabled(false);
    object->SetActive(true);
    engine.RunFrames(1);
    EXPECT_EQ(*log, (CallLog{"a.Awake"}));

    recorder->SetEnabled(true);
    engine.RunFrames(1);
    // This is the second frame, at 2/60 s, so a fixed step is due; Start still comes before it.
    EXPECT_EQ(*log,
              (CallLog{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(ComponentLifecycle, DeactivatingAParentDisablesTheSubtreeAndKeepsInactiveChildrenOff) {
    auto parent = SceneObject::Create("p");
    auto child = SceneObject::Create("c", &parent->transform());
    auto off = SceneObject::Create("off", &parent->transform());
    off->SetActive(false);
    Add(*parent, "p");
    Add(*child, "c");
    Add(*off, "off");
    // Drops the Awake and OnEnable of the parent and child. The component on "off" has not woken,
    // so it has logged nothing.
    log->clear();

    parent->SetActive(false);
    EXPECT_EQ(*log, (CallLog{"p.OnDisable", "c.OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    // Deactivating the parent does not touch the child's own flag, which is how the child knows to
    // come back later.
    EXPECT_TRUE(child->activeSelf());

    log->clear();
    parent->SetActive(true);
    // Awake is not repeated, and "off" stays silent because its own flag is still false.
    EXPECT_EQ(*log, (CallLog{"p.OnEnable", "c.OnEnable"}));
    EXPECT_FALSE(off->activeInHierarchy());
}

TEST_F(ComponentLifecycle, PassesRunByExecutionOrderThenCreationOrder) {
    auto first = SceneObject::Create("first");
    auto second = SceneObject::Create("second");
    Add(*first, "late", 10);
    Add(*first, "a", 0);
    Add(*second, "early", -5);
    Add(*second, "b", 0);
    log->clear();

    engine.RunFrames(1);
    // Orders -5, 0, 0 and 10 give early, a, b, late; the tie goes to the one created first, even
    // across objects. Each pass finishes for all components before the next pass begins.
    const CallLog expected{"early.Start",      "a.Start",      "b.Start",      "late.Start",
                           "early.Update",     "a.Update",     "b.Update",     "late.Update",
                           "early.LateUpdate", "a.LateUpdate", "b.LateUpdate", "late.LateUpdate"};
    EXPECT_EQ(*log, expected);
}

// The passes walk only started components: one that starts late (its object was inactive)
// still takes its place by creation order.
TEST_F(ComponentLifecycle, ALateStarterRunsInCreationOrder) {
    auto dormant = SceneObject::Create("dormant");
    dormant->SetActive(false);
    Add(*dormant, "a");
    auto awake = SceneObject::Create("awake");
    Add(*awake, "b");
    engine.RunFrames(1);
    // "a" was created first but starts in frame 2, one frame after "b"; from then on it must still
    // run ahead of "b".
    dormant->SetActive(true);
    engine.RunFrames(1);
    log->clear();

    engine.RunFrames(1);
    EXPECT_EQ(*log, (CallLog{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate",
                             "b.LateUpdate"}));
}

TEST_F(ComponentLifecycle, ComponentCreatedDuringUpdateStartsAndUpdatesFromTheNextFrame) {
    auto spawner = SceneObject::Create("spawner");
    auto* recorder = Add(*spawner, "a");
    std::shared_ptr<SceneObject> spawned;
    recorder->onUpdate = [&] {
        // Update runs again in the second frame, and without this check it would spawn another
        // object.
        if (!spawned) {
            spawned = SceneObject::Create("spawned");
            Add(*spawned, "b");
        }
    };
    engine.RunFrames(1);
    // "b" wakes in the middle of a's Update but gets neither Start nor LateUpdate in this frame.
    EXPECT_EQ(*log, (CallLog{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "b.Awake", "b.OnEnable",
                             "a.LateUpdate"}));

    log->clear();
    engine.RunFrames(1);
    // The newcomer starts before the fixed step, so it takes part in every pass of its first full
    // frame.
    EXPECT_EQ(*log, (CallLog{"b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update",
                             "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(ComponentLifecycle, ComponentDestroyedDuringUpdateRunsNoMoreHooksAndDiesAtFrameEnd) {
    auto killer = SceneObject::Create("killer");
    auto victim = SceneObject::Create("victim");
    auto* a = Add(*killer, "a");
    Add(*victim, "b");
    Engine::Ref<SceneObject> victimRef(victim);
    bool refAliveAfterDestroyCall = false;
    a->onUpdate = [&] {
        Engine::Destroy(victimRef);
        // Sampled inside the same Update, to show that Destroy only marks the object and
        // references stay valid until the frame ends.
        refAliveAfterDestroyCall = static_cast<bool>(victimRef);
    };
    engine.RunFrames(1);

    EXPECT_TRUE(refAliveAfterDestroyCall);
    // `victim` still owns the memory, so the reference turns false because the object was
    // destroyed, not because it was freed.
    EXPECT_FALSE(victimRef);
    // "b" had already started, but once marked it gets no Update or LateUpdate; only the two
    // closing hooks follow at the frame's end.
    EXPECT_EQ(*log, (CallLog{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start",
                             "a.Update", "a.LateUpdate", "b.OnDisable", "b.OnDestroy"}));
}

TEST_F(ComponentLifecycle, ThrowingUpdateIsLoggedAndOtherComponentsStillRun) {
    auto object = SceneObject::Create("object");
    auto* failing = Add(*object, "bad");
    Add(*object, "good");
    failing->throwInUpdate = true;
    log->clear();

    engine.RunFrames(2);
    // One exception for each of the two frames: a component that throws is not switched off, and
    // it still gets its LateUpdate.
    EXPECT_EQ(engine.Console().Count(Engine::LogType::Exception), 2u);
    EXPECT_TRUE(engine.Console().Contains(Engine::LogType::Exception, "bad failed"));
    EXPECT_EQ(std::count(log->begin(), log->end(), "good.Update"), 2);
    EXPECT_EQ(std::count(log->begin(), log->end(), "bad.LateUpdate"), 2);
}

// The passes leave out a component once they find it uses only the base hooks; that must
// never leave out one that overrides a hook, nor one that waited inactive or disabled.
TEST_F(ComponentLifecycle, PassesKeepEveryComponentThatOverridesAHookThroughDisablingAndActivation) {
    auto object = SceneObject::Create("Object");
    auto* update = object->AddComponent<UpdateOnly>();
    auto* late = object->AddComponent<LateOnly>();
    object->AddComponent<Engine::Component>();  // uses no pass at all
    auto sleeper = SceneObject::Create("Sleeper");
    sleeper->SetActive(false);
    auto* waiting = sleeper->AddComponent<UpdateOnly>();
    // Gives the passes several frames in which to leave components out before anything is enabled
    // or activated.
    engine.RunFrames(3);
    EXPECT_EQ(update->updates, 3);
    EXPECT_EQ(late->lateUpdates, 3);
    EXPECT_EQ(waiting->updates, 0);

    update->SetEnabled(false);
    engine.RunFrames(2);
    update->SetEnabled(true);
    sleeper->SetActive(true);
    engine.RunFrames(2);
    // Three frames, then two disabled, then two more: 3 + 2 = 5. The late counter was never
    // disabled and has 3 + 2 + 2 = 7, and the sleeper has only the last two.
    EXPECT_EQ(update->updates, 5);
    EXPECT_EQ(late->lateUpdates, 7);
    EXPECT_EQ(waiting->updates, 2);
}

TEST_F(ComponentLifecycle, DetachedComponentReportsItsStateInsteadOfCrashing) {
    // Built directly instead of through AddComponent, so it has no owning object. The queries
    // answer false, while asking for the owner throws.
    LifecycleRecorder loose(log, "loose");
    EXPECT_FALSE(loose.isAttached());
    EXPECT_FALSE(loose.isActiveAndEnabled());
    EXPECT_THROW(loose.sceneObject(), Engine::InvalidOperationException);
}

}  // namespace
}  // namespace Testing
