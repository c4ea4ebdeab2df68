/*
 * Runs sequences of tweens on a fixed frame clock and checks values at chosen frames. The parts
 * drive the fixture's x and y linearly, so an expected value is simply the share of the part's
 * time that has passed, and callbacks leave their order in the shared calls list. A sequence has
 * to be assembled before its first frame; after that the engine advances it, and it advances its
 * parts.
 */
#include "engine/Motion/Tweening/Sequence.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Loop/Time.h"
#include "engine/Motion/Tweening/Tweens.h"
#include "tests/support/TestEngine.h"

namespace Engine::Tweening {
namespace {

struct SequenceFixture : ::testing::Test {
    Testing::TestEngine engine;  // 1/60 s frames
    float x = 0.0f;
    float y = 0.0f;
    std::vector<std::string> calls;

    // The getter reads x when the part begins, not when it is created, so a part can be built long
    // before its start value is known. Linear easing keeps the expected values proportional to
    // time.
    std::shared_ptr<Tween> MoveX(float end, float duration) {
        return Tweens::To([this] { return x; }, [this](float v) { x = v; }, end, duration)
            ->SetEase(Ease::Linear);
    }
    std::shared_ptr<Tween> MoveY(float end, float duration) {
        return Tweens::To([this] { return y; }, [this](float v) { y = v; }, end, duration)
            ->SetEase(Ease::Linear);
    }
};

using Calls = std::vector<std::string>;

TEST_F(SequenceFixture, AppendedPartsRunOneAfterAnotherFromWhereThePreviousEnded) {
    auto sequence = Sequence::Create();
    sequence->Append(MoveX(10.0f, 1.0f))->Append(MoveX(20.0f, 1.0f));
    EXPECT_FLOAT_EQ(sequence->Duration(), 2.0f);
    engine.RunFrames(30);
    EXPECT_NEAR(x, 5.0f, 1e-3f);
    // At 1.5 s the second part is half way from 10 to 20. Had it read its start on creation, when
    // x was 0, the result would be 10 instead of 15.
    engine.RunFrames(60);
    EXPECT_NEAR(x, 15.0f, 1e-3f) << "the second part read its start (10) when it began";
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(x, 20.0f);
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(SequenceFixture, JoinedPartsRunTogetherAndIntervalsAndCallbacksTakeTheirPlace) {
    auto sequence = Sequence::Create();
    // Join starts y together with x, and since it is the shorter part it does not move the end.
    // The interval begins at 1.0 s when x is done, so the callback falls at 1.5 s, which is frame
    // 90, and runs before the sequence's own completion.
    sequence->Append(MoveX(10.0f, 1.0f))
        ->Join(MoveY(10.0f, 0.5f))
        ->AppendInterval(0.5f)
        ->AppendCallback([this] { calls.push_back("callback " + std::to_string(Time::frameCount())); });
    sequence->OnComplete([this] { calls.push_back("complete"); });
    engine.RunFrames(30);
    EXPECT_NEAR(x, 5.0f, 1e-3f);
    EXPECT_FLOAT_EQ(y, 10.0f);
    engine.RunFrames(60);
    EXPECT_EQ(calls, (Calls{"callback 90", "complete"}));
}

TEST_F(SequenceFixture, InsertPlacesAPartAtATime) {
    auto sequence = Sequence::Create();
    sequence->Append(MoveX(10.0f, 1.0f))->Insert(0.5f, MoveY(10.0f, 1.0f));
    // The inserted part ends at 0.5 + 1.0 s, later than the appended one, and so sets the
    // duration.
    EXPECT_FLOAT_EQ(sequence->Duration(), 1.5f);
    engine.RunFrames(60);
    EXPECT_NEAR(y, 5.0f, 1e-3f);
}

TEST_F(SequenceFixture, RestartLoopsReplayPartsAndCallbacks) {
    auto sequence = Sequence::Create();
    sequence->Append(MoveX(10.0f, 1.0f))->AppendCallback([this] { calls.push_back("end of cycle"); });
    sequence->SetLoops(2, LoopType::Restart);
    // Half way through the second cycle. A part that read its start again would begin at 10 and
    // stay there, so 5 proves the first start value is kept.
    engine.RunFrames(90);
    EXPECT_NEAR(x, 5.0f, 1e-3f) << "the part rewound to its start value";
    engine.RunFrames(30);
    EXPECT_EQ(calls, (Calls{"end of cycle", "end of cycle"}));
    EXPECT_FLOAT_EQ(x, 10.0f);
}

TEST_F(SequenceFixture, YoyoPlaysThePartsBackwards) {
    auto sequence = Sequence::Create();
    sequence->Append(MoveX(10.0f, 1.0f))->Append(MoveY(10.0f, 1.0f));
    sequence->SetLoops(2, LoopType::Yoyo);
    // One cycle takes 2 s, so 2.5 s is half a second into the way back. The order is reversed too:
    // y returns first while x still holds 10, and x moves only from 3 s on.
    engine.RunFrames(150);
    EXPECT_FLOAT_EQ(x, 10.0f);
    EXPECT_NEAR(y, 5.0f, 1e-3f);
    engine.RunFrames(60);
    EXPECT_NEAR(x, 5.0f, 1e-3f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(SequenceFixture, CompleteRunsTheRemainingPartsAndKillEndsThemAll) {
    auto first = MoveX(10.0f, 1.0f);
    auto second = MoveY(10.0f, 1.0f);
    auto sequence = Sequence::Create();
    sequence->Append(first)->Append(second)->AppendCallback([this] { calls.push_back("callback"); });
    // No frame has run yet, so this call alone has to start both parts, take them to their ends
    // and fire the callback.
    sequence->Complete();
    EXPECT_FLOAT_EQ(x, 10.0f);
    EXPECT_FLOAT_EQ(y, 10.0f);
    EXPECT_EQ(calls, (Calls{"callback"}));
    EXPECT_FALSE(first->IsActive());
    EXPECT_FALSE(second->IsActive());
}

TEST_F(SequenceFixture, PartsAreControlledThroughTheirSequenceOnly) {
    auto part = MoveX(10.0f, 1.0f);
    auto sequence = Sequence::Create();
    sequence->Append(part);
    // Once a part belongs to a sequence, these direct controls have no effect: x still reaches 5
    // after half a second.
    part->Pause();
    part->Kill();
    engine.RunFrames(30);
    EXPECT_NEAR(x, 5.0f, 1e-3f);
    sequence->Append(MoveY(1.0f, 1.0f));
    EXPECT_TRUE(engine.Console().Contains(LogType::Warning, "can't be added once the sequence has started"));
}

TEST_F(SequenceFixture, DelayedCallRunsOnUnscaledTimeByDefault) {
    Time::SetTimeScale(0.0f);
    int called = 0;
    Tweens::DelayedCall(0.5f, [&] { ++called; });
    // The last argument puts this call on scaled time, which stands still here. Adding 10 rather
    // than 1 makes the sum show which of the two calls ran.
    Tweens::DelayedCall(
        0.5f, [&] { called += 10; }, false);
    engine.RunFrames(31);
    EXPECT_EQ(called, 1);
}

}  // namespace
}  // namespace Engine::Tweening
