/*
 * Drives whole frames through TestEngine and checks the fixed-step counts, Time values and
 * callback order that result. A Probe component writes its hooks into a log owned by the test, and
 * loop hooks and scheduler tickers append to the same log, so one vector shows the order within a
 * frame. Time and the scene are reached through static calls, so an engine is built before they
 * are used, and only one loop may live at a time. The log is declared before the engine because
 * teardown can still write to it.
 */
#include "engine/Loop/EngineLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Core/Exception.h"
#include "engine/Core/Ref.h"
#include "engine/Loop/Time.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/TaskScheduler.h"
#include "tests/support/TestEngine.h"

namespace Testing {
namespace {

using Engine::SceneObject;
using Engine::Time;
using Engine::Tasks::PlayerLoopTiming;
using Engine::Tasks::TaskScheduler;

using Log = std::vector<std::string>;

// Records its hooks with the time seen inside them.
class Probe : public Engine::Component {
public:
    explicit Probe(Log& log) : _log(log) {}
    std::vector<float> fixedTimes;
    std::vector<float> fixedDeltas;

protected:
    void FixedUpdate() override {
        _log.push_back("FixedUpdate");
        // Inside a fixed step Time reports the fixed clock, so the recorded values are 0.02, 0.04
        // and so on, not the time of the enclosing frame. Both vectors grow together, so one index
        // names one step in each.
        fixedTimes.push_back(Time::time());
        fixedDeltas.push_back(Time::deltaTime());
        EXPECT_TRUE(Time::inFixedTimeStep());
    }
    void Update() override {
        _log.push_back("Update");
        EXPECT_FALSE(Time::inFixedTimeStep());
    }
    void LateUpdate() override { _log.push_back("LateUpdate"); }
    void OnDestroy() override { _log.push_back("OnDestroy"); }

private:
    Log& _log;
};

// Sixty frames of 1/60 s make 1 s, which holds 50 steps of 0.02 s. Most frames run one step and
// some run none, so the count also shows that the leftover time is carried between frames without
// drifting.
TEST(EngineLoopTest, SixtyFramesOfOneSixtiethWithTwoHundredthStepsRunFiftyFixedSteps) {
    Log log;  // outlives the engine, whose teardown still records OnDestroy
    TestEngine engine;
    auto* probe = SceneObject::Create("probe")->AddComponent<Probe>(log);
    engine.RunFrames(60);

    EXPECT_EQ(engine.Loop().fixedStepCount(), 50);
    ASSERT_EQ(probe->fixedTimes.size(), 50u);
    for (std::size_t i = 0; i < probe->fixedTimes.size(); ++i) {
        EXPECT_NEAR(probe->fixedTimes[i], 0.02f * static_cast<float>(i + 1), 1e-6f) << "step " << i;
        EXPECT_EQ(probe->fixedDeltas[i], 0.02f);
    }
    EXPECT_EQ(Time::frameCount(), 60);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-6f);
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 60.0f, 1e-6f);
    EXPECT_NEAR(Time::fixedTime(), 1.0f, 1e-6f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0, 1e-6);
}

struct FrameCase {
    const char* name;
    double frameTime;
    float timeScale;
    int expectedSteps;
    // Scaled and clamped delta. The unscaled delta is compared with frameTime itself, so the long
    // stall expects 1/3 here but still 2.0 unscaled.
    float expectedDelta;
};

class FixedStepsPerFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FixedStepsPerFrame, FollowTheScaledClampedFrameTime) {
    const FrameCase& c = GetParam();
    TestEngine engine(c.frameTime);
    // Must follow the engine's construction, which puts the time scale back to 1.
    Time::SetTimeScale(c.timeScale);
    engine.RunFrames(1);
    EXPECT_EQ(engine.Loop().fixedStepCount(), c.expectedSteps);
    EXPECT_NEAR(Time::deltaTime(), c.expectedDelta, 1e-6f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), static_cast<float>(c.frameTime), 1e-6f);
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// made of letters and digits. HalfSpeed scales 0.1 s to 0.05 s, which holds two 0.02 s steps and
// leaves 0.01 s over.
INSTANTIATE_TEST_SUITE_P(
    Cases, FixedStepsPerFrame,
    ::testing::Values(FrameCase{"ShortFrame", 1.0 / 60.0, 1.0f, 0, 1.0f / 60.0f},
                      FrameCase{"ExactSteps", 0.1, 1.0f, 5, 0.1f},
                      FrameCase{"HalfSpeed", 0.1, 0.5f, 2, 0.05f}, FrameCase{"Paused", 0.1, 0.0f, 0, 0.0f},
                      // Clamped to 1/3 s (16 steps due), then capped at 8 steps.
                      FrameCase{"LongStallIsClampedAndCapped", 2.0, 1.0f, 8, 1.0f / 3.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// The first frame runs 8 of its 16 due steps and the second adds one for its own 0.02 s, giving 9.
// Had the other 8 been kept, the second frame would have hit the cap again and the total would be
// 16.
TEST(EngineLoopTest, BacklogBeyondTheCapIsDroppedNotCarriedOver) {
    TestEngine engine(2.0);
    engine.RunFrames(1);
    engine.SetFrameTime(0.02);
    engine.RunFrames(1);
    EXPECT_EQ(engine.Loop().fixedStepCount(), 9);
}

TEST(EngineLoopTest, FrameRunsItsStepsInOrder) {
    Log log;
    // A 0.02 s frame holds exactly one fixed step, so each entry appears once in the log.
    TestEngine engine(0.02);
    auto object = SceneObject::Create("probe");
    object->AddComponent<Probe>(log);
    engine.Loop().AddFixedStepHook([&] { log.push_back("physics"); });
    engine.Loop().AddTriggerDispatchHook([&] { log.push_back("triggers"); });
    auto& scheduler = TaskScheduler::Main();
    scheduler.AddTicker(PlayerLoopTiming::FixedUpdate, [&] { log.push_back("fixed tasks"); });
    scheduler.AddTicker(PlayerLoopTiming::Update, [&] { log.push_back("update tasks"); });
    scheduler.AddTicker(PlayerLoopTiming::LateUpdate, [&] {
        log.push_back("late tasks");
        // Destroy only marks the object here: its OnDestroy is logged after the late tasks, yet
        // within the same frame.
        Engine::Destroy(object);
    });
    engine.RunFrames(1);
    EXPECT_EQ(log, (Log{"FixedUpdate", "fixed tasks", "physics", "triggers", "Update", "update tasks",
                        "LateUpdate", "late tasks", "OnDestroy"}));
}

TEST(EngineLoopTest, ThrowingHookIsLoggedAndTheFrameGoesOn) {
    Log log;
    TestEngine engine(0.02);
    engine.Loop().AddFixedStepHook([] { throw std::runtime_error("physics exploded"); });
    const auto second = engine.Loop().AddFixedStepHook([&] { log.push_back("second"); });
    SceneObject::Create("probe")->AddComponent<Probe>(log);
    engine.RunFrames(1);
    // Removal uses the handle returned on adding. The throwing hook stays registered, so the
    // second frame still has to get past it, now without "second" in the log.
    engine.Loop().RemoveFixedStepHook(second);
    engine.RunFrames(1);
    EXPECT_TRUE(engine.Console().Contains(Engine::LogType::Exception, "physics exploded"));
    EXPECT_EQ(log,
              (Log{"FixedUpdate", "second", "Update", "LateUpdate", "FixedUpdate", "Update", "LateUpdate"}));
}

TEST(EngineLoopTest, ConstructionResetsTheWorldAndDestructionTearsItDown) {
    Log log;
    Engine::Ref<SceneObject> survivor;
    {
        TestEngine first;
        Time::SetTimeScale(0.5f);
        auto object = SceneObject::Create("object");
        object->AddComponent<Probe>(log);
        survivor = Engine::Ref<SceneObject>(object);
        first.RunFrames(3);
        // A second loop is refused while the first is alive.
        EXPECT_THROW(Engine::EngineLoop second, Engine::InvalidOperationException);
    }
    // The Ref outlives the engine but tests false once teardown has destroyed its object.
    EXPECT_FALSE(survivor);
    EXPECT_EQ(log.back(), "OnDestroy");

    TestEngine fresh;
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Engine::SceneManager::sceneCount(), 0);
    EXPECT_EQ(Engine::EngineLoop::Current(), &fresh.Loop());
}

TEST(EngineLoopTest, RunFixedStepsRunsFramesUntilThatManyStepsRan) {
    TestEngine engine;
    engine.RunFixedSteps(3);
    EXPECT_EQ(engine.Loop().fixedStepCount(), 3);
    EXPECT_EQ(Time::frameCount(), 4);  // 4/60 s is the first frame end past 0.06 s
    // With time stopped no step can ever come due, so the call throws instead of running frames
    // forever.
    Time::SetTimeScale(0.0f);
    EXPECT_THROW(engine.RunFixedSteps(1), std::runtime_error);
}

// A rejected value leaves the old setting in place. Zero is a valid time scale, used above for a
// pause, but not a valid fixed step.
TEST(TimeTest, InvalidSettingsAreRejected) {
    TestEngine engine;
    EXPECT_THROW(Time::SetFixedDeltaTime(0.0f), Engine::ArgumentException);
    EXPECT_THROW(Time::SetTimeScale(-1.0f), Engine::ArgumentException);
    EXPECT_THROW(Time::SetMaximumDeltaTime(-0.1f), Engine::ArgumentException);
    EXPECT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace Testing
