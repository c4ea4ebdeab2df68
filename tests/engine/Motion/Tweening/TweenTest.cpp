/*
 * Drives single tweens through their life and checks both the animated value and the order of the
 * callbacks. A tween is made and configured first; the engine's frames then read its start value,
 * advance it and, unless told otherwise, kill it on completion. Controls such as Pause, Kill and
 * Restart are called between frames. The manager's state is static and outlives an engine, so the
 * last test checks that a new engine begins without old tweens.
 */
#include "engine/Motion/Tweening/Tween.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Loop/Time.h"
#include "engine/Motion/Tweening/TweenManager.h"
#include "engine/Motion/Tweening/Tweens.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "tests/support/TestEngine.h"

namespace Engine::Tweening {
namespace {

// A linear tween of `value` from its current value to 10 over one second, recording its
// callbacks in `calls`.
struct TweenFixture : ::testing::Test {
    Testing::TestEngine engine;  // 1/60 s frames
    float value = 0.0f;
    std::vector<std::string> calls;

    // The end is an absolute value and the start is whatever value holds when the tween begins.
    // Tests that make a second tween therefore continue from where the first left off.
    std::shared_ptr<Tween> MakeTween(float duration = 1.0f, float end = 10.0f) {
        auto tween = Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
        tween->SetEase(Ease::Linear);
        tween->OnStart([this] { calls.push_back("start"); });
        tween->OnPlay([this] { calls.push_back("play"); });
        tween->OnPause([this] { calls.push_back("pause"); });
        tween->OnStepComplete([this] { calls.push_back("step"); });
        tween->OnComplete([this] { calls.push_back("complete"); });
        tween->OnKill([this] { calls.push_back("kill"); });
        return tween;
    }
};

using Calls = std::vector<std::string>;

TEST_F(TweenFixture, RunsOverItsDurationOnTheFrameClock) {
    auto tween = MakeTween();
    engine.RunFrames(30);
    EXPECT_NEAR(value, 5.0f, 1e-3f);
    EXPECT_TRUE(tween->IsPlaying());
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_TRUE(tween->IsComplete());
    // Fixes the order for one full run: the step of the last loop comes before completion, and the
    // automatic kill comes last. A finished tween is thus inactive and complete at once.
    EXPECT_EQ(calls, (Calls{"start", "play", "step", "complete", "kill"}));
}

TEST_F(TweenFixture, DelayHoldsTheStartUntilItHasPassed) {
    auto tween = MakeTween();
    tween->SetDelay(0.5f);
    engine.RunFrames(29);
    EXPECT_TRUE(calls.empty());
    value = 4.0f;  // the start is read when the delay is over
    engine.RunFrames(1);
    EXPECT_EQ(calls, (Calls{"start", "play"}));
    engine.RunFrames(30);
    // Half a second after the delay the tween is half way from 4 to 10, which is 7. A start read
    // at creation would give 5.
    EXPECT_NEAR(value, 7.0f, 1e-3f);
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST(TweenLoopTest, LoopsRestartOrYoyo) {
    struct Case {
        int loops;
        LoopType type;
        int frames;
        float expected;
        bool active;
    };
    const std::vector<Case> cases = {
        {2, LoopType::Yoyo, 90, 5.0f, true},    {2, LoopType::Yoyo, 120, 0.0f, false},
        {3, LoopType::Yoyo, 180, 10.0f, false}, {-1, LoopType::Restart, 75, 2.5f, true},
        {-1, LoopType::Yoyo, 195, 7.5f, true},  {2, LoopType::Restart, 120, 10.0f, false},
    };
    for (const auto& c : cases) {
        // Each case gets its own engine, so tweens and frames of an earlier case can't leak into
        // the next. This is why the test doesn't use the fixture.
        Testing::TestEngine engine;
        float value = 0.0f;
        int steps = 0;
        auto tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f);
        tween->SetEase(Ease::Linear)->SetLoops(c.loops, c.type)->OnStepComplete([&] { ++steps; });
        engine.RunFrames(c.frames);
        // For example, 195 frames are 3.25 s: three cycles are done and the fourth runs backwards,
        // so a quarter of the way down from 10 is 7.5. An odd number of yoyo loops ends at 10, an
        // even one at 0, and a finished restart loop stays at 10 without rewinding.
        EXPECT_NEAR(value, c.expected, 1e-3f) << c.loops << " loops, " << c.frames << " frames";
        EXPECT_EQ(tween->IsActive(), c.active) << c.loops << " loops, " << c.frames << " frames";
        // Integer division counts finished cycles only: 90 frames give 1 step.
        EXPECT_EQ(steps, c.frames / 60) << c.loops << " loops, " << c.frames << " frames";
    }
}

TEST_F(TweenFixture, PauseHoldsAndPlayResumes) {
    auto tween = MakeTween();
    engine.RunFrames(30);
    tween->Pause();
    engine.RunFrames(30);
    EXPECT_NEAR(value, 5.0f, 1e-3f);
    tween->Play();
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(value, 10.0f);
    // Resuming reports play a second time but not start, which belongs to the first run alone.
    EXPECT_EQ(calls, (Calls{"start", "play", "pause", "play", "step", "complete", "kill"}));
}

TEST_F(TweenFixture, KillWithOrWithoutCompletion) {
    auto plain = MakeTween();
    engine.RunFrames(30);
    plain->Kill();
    engine.RunFrames(30);
    EXPECT_NEAR(value, 5.0f, 1e-3f);
    EXPECT_FALSE(plain->IsComplete());
    EXPECT_EQ(calls, (Calls{"start", "play", "kill"}));

    calls.clear();
    auto completing = MakeTween(1.0f, 20.0f);
    // The tween hasn't had a frame, so the kill has to start it first, which is why start and play
    // are still reported. No step is reported on this path, unlike a normal finish.
    completing->Kill(true);
    EXPECT_FLOAT_EQ(value, 20.0f) << "a tween completed before it ran reads its start first";
    EXPECT_EQ(calls, (Calls{"start", "play", "complete", "kill"}));
    completing->Kill(true);
    completing->Play();
    EXPECT_EQ(calls.size(), 4u) << "a killed tween ignores every control";
}

TEST_F(TweenFixture, LinkedTweenDiesWithItsObjectWithoutCompleting) {
    auto object = SceneObject::Create("Linked");
    auto tween = MakeTween();
    tween->SetLink(*object);
    engine.RunFrames(10);
    DestroyImmediate(object.get());
    const float before = value;
    // The destroyed object is noticed in the next frame, and the tween is dropped before it writes
    // another value. Completing it would have moved the value to 10.
    engine.RunFrames(1);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_FLOAT_EQ(value, before);
    EXPECT_EQ(calls.back(), "kill");
}

TEST_F(TweenFixture, UnscaledTweensRunWhileTimeIsStopped) {
    auto scaled = MakeTween();
    float other = 0.0f;
    auto unscaled = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 10.0f, 1.0f);
    unscaled->SetEase(Ease::Linear)->SetUpdate(true);
    // With a scale of 0 the normal tween gets no time at all, while the one set to unscaled
    // updates still covers half its second in 30 frames.
    Time::SetTimeScale(0.0f);
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_NEAR(other, 5.0f, 1e-3f);
}

TEST_F(TweenFixture, TweenMadeDuringAFrameStartsInTheNextOne) {
    std::shared_ptr<Tween> second;
    float secondValue = 0.0f;
    // Lasts exactly one frame, so its completion callback makes the second tween while the engine
    // is in the middle of updating tweens. The new one must wait for the next frame instead of
    // joining the running pass.
    auto first = MakeTween(1.0f / 60.0f);
    first->OnComplete([&] {
        second = Tweens::To([&] { return secondValue; }, [&](float v) { secondValue = v; }, 1.0f, 1.0f);
        second->OnStart([&] { calls.push_back("second start"); });
    });
    engine.RunFrames(1);
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->HasStarted());
    engine.RunFrames(1);
    EXPECT_TRUE(second->HasStarted());
}

TEST_F(TweenFixture, ZeroDurationCompletesAtOnceAndEndlessZeroLoopsDoNotHang) {
    auto instant = MakeTween(0.0f);
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(instant->IsActive());

    int steps = 0;
    auto endless = Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 0.0f);
    endless->SetLoops(-1)->OnStepComplete([&] { ++steps; });
    engine.RunFrames(3);
    // A cycle without length uses up no time, so looping until the frame's time is spent would not
    // end. One cycle is counted per frame instead.
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(endless->IsActive());
}

TEST_F(TweenFixture, RestartReplaysFromTheStart) {
    auto tween = MakeTween();
    // Without this the tween would be killed at frame 60, and a killed tween ignores Restart.
    tween->SetAutoKill(false);
    engine.RunFrames(60);
    EXPECT_TRUE(tween->IsActive());
    tween->Restart();
    // The value is rewound inside Restart, before a frame runs, and goes back to the first start
    // value, not to the 10 it held.
    EXPECT_FLOAT_EQ(value, 0.0f);
    engine.RunFrames(30);
    EXPECT_NEAR(value, 5.0f, 1e-3f);
}

TEST_F(TweenFixture, FailingCallbackIsLoggedAndDropsTheTween) {
    auto tween = MakeTween();
    tween->OnUpdate([] { throw std::runtime_error("update failed"); });
    // The exception must not escape from here, or the test itself would fail. It ends up in the
    // console and costs only the tween that threw it.
    engine.RunFrames(2);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_TRUE(engine.Console().Contains(LogType::Exception, "update failed"));
}

TEST(TweenWorldTest, NewWorldDropsEveryTween) {
    std::shared_ptr<Tween> tween;
    {
        Testing::TestEngine first;
        tween = Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 5.0f);
        // The 5 s tween is still running when this engine is destroyed at the end of the block.
        // The outer pointer keeps the tween object itself alive, so the count of 0 below shows
        // that the manager let go of it.
        EXPECT_EQ(TweenManager::ActiveCount(), 1u);
    }
    Testing::TestEngine second;
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
    auto next = Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f / 60.0f);
    second.RunFrames(1);
    EXPECT_TRUE(next->IsComplete()) << "the engine registers its ticker again in the new world";
}

}  // namespace
}  // namespace Engine::Tweening
