/*
 * Checks a component that passes the engine's update, fixed update and late update on to
 * listeners. It offers two sets of channels through two interfaces: plain ones that keep running
 * and pauseable ones that fall silent while it is paused. Listeners receive the time step, and
 * destroying the component empties the channels.
 */
#include "foundation/Base/Runtime/Misc/UpdateComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Loop/Time.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "tests/support/TestEngine.h"

namespace {

using KalvoraGames::Base::IPauseable;
using KalvoraGames::Base::IPauseableUpdateSender;
using KalvoraGames::Base::IUpdateSender;
using KalvoraGames::Base::UpdateComponent;
using ::testing::ElementsAre;

class UpdateComponentTest : public ::testing::Test {
protected:
    Testing::TestEngine engine{0.05};  // 50 ms frames: with 20 ms fixed steps, 2 or 3 per frame
    // Members are built in the order they are declared, so the object must come before the
    // component and the references taken from it.
    std::shared_ptr<Engine::SceneObject> object = Engine::SceneObject::Create("Updates");
    UpdateComponent* component = object->AddComponent<UpdateComponent>();
    // Three views of one object. Both senders have an OnUpdate, so the type of the reference
    // decides whether a listener joins the plain or the pauseable channel.
    IUpdateSender& plain = *component;
    IPauseableUpdateSender& pauseable = *component;
    IPauseable& pause = *component;
    std::vector<std::string> calls;

    // Leaves out fixed updates, whose number differs from frame to frame, so that the expected
    // order is the same for each frame.
    void RecordAll() {
        plain.OnUpdate().Add([this](float) { calls.push_back("update"); });
        plain.OnLateUpdate().Add([this](float) { calls.push_back("late"); });
        pauseable.OnUpdate().Add([this](float) { calls.push_back("p-update"); });
        pauseable.OnLateUpdate().Add([this](float) { calls.push_back("p-late"); });
    }
};

TEST_F(UpdateComponentTest, PauseableListenersRunBeforePlainOnesAtEachStep) {
    RecordAll();
    engine.RunFrames(1);
    EXPECT_THAT(calls, ElementsAre("p-update", "update", "p-late", "late"));
}

TEST_F(UpdateComponentTest, PausingWithholdsOnlyThePauseableChannelsWithoutCatchUp) {
    RecordAll();
    pause.SetIsPaused(true);
    engine.RunFrames(2);
    EXPECT_THAT(calls, ElementsAre("update", "late", "update", "late"));

    calls.clear();
    pause.SetIsPaused(false);
    engine.RunFrames(1);
    // The pauseable listeners run once, for the new frame, and not also for the two frames missed
    // during the pause.
    EXPECT_THAT(calls, ElementsAre("p-update", "update", "p-late", "late"));
}

TEST_F(UpdateComponentTest, ListenersGetTheFrameOrFixedTimeStep) {
    std::vector<float> updateSteps, fixedSteps, lateSteps;
    plain.OnUpdate().Add([&](float dt) { updateSteps.push_back(dt); });
    plain.OnFixedUpdate().Add([&](float dt) { fixedSteps.push_back(dt); });
    pauseable.OnLateUpdate().Add([&](float dt) { lateSteps.push_back(dt); });
    engine.RunFrames(2);

    ASSERT_EQ(updateSteps.size(), 2u);
    // Time holds the step of the latest frame, so just the second entry can be compared with it.
    EXPECT_FLOAT_EQ(updateSteps[1], Engine::Time::deltaTime());
    EXPECT_EQ(lateSteps, updateSteps);
    // Compared with the loop's own count, since a 50 ms frame does not divide evenly into 20 ms
    // steps.
    EXPECT_EQ(static_cast<int>(fixedSteps.size()), engine.Loop().fixedStepCount());
    ASSERT_FALSE(fixedSteps.empty());
    for (float step : fixedSteps) {
        EXPECT_FLOAT_EQ(step, Engine::Time::fixedDeltaTime());
    }
}

TEST_F(UpdateComponentTest, SubscribingTwiceRunsTwiceAndRemovingTakesOneOccurrence) {
    int count = 0;
    // Kept in a variable so that the same listener can be added twice and then named for removal.
    Engine::Delegate<void(float)> listener([&](float) { ++count; });
    plain.OnUpdate().Add(listener);
    plain.OnUpdate().Add(listener);
    engine.RunFrames(1);
    EXPECT_EQ(count, 2);

    EXPECT_TRUE(plain.OnUpdate().Remove(listener));
    EXPECT_FALSE(pauseable.OnUpdate().Remove(listener));  // not on that channel: nothing happens
    engine.RunFrames(1);
    // Two calls from the first frame plus one from the occurrence that is left.
    EXPECT_EQ(count, 3);
}

TEST_F(UpdateComponentTest, ListenerAddedDuringARaiseRunsFromTheNextRaise) {
    plain.OnUpdate().Add([this](float) {
        calls.push_back("first");
        // True just during the first call, so a single listener is added. Frame one gives "first",
        // and frame two gives "first" and then "added".
        if (calls.size() == 1) {
            plain.OnUpdate().Add([this](float) { calls.push_back("added"); });
        }
    });
    engine.RunFrames(2);
    EXPECT_THAT(calls, ElementsAre("first", "first", "added"));
}

TEST_F(UpdateComponentTest, DestroyedComponentCallsNoListenerAgainAndDisposeDoesNothing) {
    RecordAll();
    Engine::Ref<UpdateComponent> ref(component);
    auto keepAlive = component->shared_from_this();  // the memory outlives the destruction
    Engine::Destroy(static_cast<Engine::Object*>(component));
    engine.RunFrames(1);  // destroyed at the end of this frame
    ASSERT_FALSE(ref);
    EXPECT_TRUE(component->HasDisposed());
    EXPECT_TRUE(plain.OnUpdate().IsEmpty());
    EXPECT_TRUE(pauseable.OnLateUpdate().IsEmpty());

    // The component already counts as disposed, so this must not reach the scene object it sat on.
    // The frame after it gives a deferred destruction time to show.
    component->Dispose();
    engine.RunFrames(1);
    EXPECT_FALSE(object->IsDestroyed());
}

}  // namespace
