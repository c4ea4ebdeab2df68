/*
 * Checks the values a keyframe curve gives between, before and after its keys, and how its key
 * list behaves when edited. The first test runs a table of curves, each evaluated at one time. The
 * second edits a single curve step by step, so its expectations depend on the order of the calls.
 */
#include "engine/Motion/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Engine::AnimationCurve;
using Engine::Keyframe;

struct CurveCase {
    const char* label;
    AnimationCurve curve;
    float time;
    float expected;
};

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAndHoldsEndValues) {
    const float inf = std::numeric_limits<float>::infinity();
    // The quarter point of the ease is 3 * 0.25^2 - 2 * 0.25^3 = 0.15625. With end values of 0 and
    // tangents 1 and -1, the middle is 0.125 + 0.125 = 0.25; a segment of length 2 doubles that to
    // 0.5.
    const CurveCase cases[] = {
        {"empty curve", AnimationCurve(), 3.0f, 0.0f},
        {"single key before", AnimationCurve({Keyframe(1.0f, 4.0f)}), -5.0f, 4.0f},
        {"single key after", AnimationCurve({Keyframe(1.0f, 4.0f)}), 9.0f, 4.0f},
        {"linear middle", AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f), 0.5f, 1.0f},
        {"linear before start holds", AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f), -1.0f, 0.0f},
        {"linear after end holds", AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f), 3.0f, 4.0f},
        {"constant", AnimationCurve::Constant(0.0f, 1.0f, 7.0f), 0.3f, 7.0f},
        {"ease in out middle", AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f), 0.5f, 0.5f},
        {"ease in out quarter", AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f), 0.25f, 0.15625f},
        {"tangents bend a flat segment",
         AnimationCurve({Keyframe(0.0f, 0.0f, 0.0f, 1.0f), Keyframe(1.0f, 0.0f, -1.0f, 0.0f)}), 0.5f, 0.25f},
        {"tangents scale with the segment length",
         AnimationCurve({Keyframe(0.0f, 0.0f, 0.0f, 1.0f), Keyframe(2.0f, 0.0f, -1.0f, 0.0f)}), 1.0f, 0.5f},
        {"infinite tangent steps", AnimationCurve({Keyframe(0.0f, 1.0f, 0.0f, inf), Keyframe(1.0f, 5.0f)}),
         0.9f, 1.0f},
        {"equal-time linear is a step", AnimationCurve::Linear(1.0f, 2.0f, 1.0f, 8.0f), 1.5f, 8.0f},
        {"three keys second segment", AnimationCurve({Keyframe(0, 0), Keyframe(1, 10), Keyframe(2, 10)}),
         1.5f, 10.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.label;
    }
}

TEST(AnimationCurveTest, KeysAreKeptInTimeOrder) {
    AnimationCurve curve({Keyframe(2.0f, 20.0f), Keyframe(0.0f, 0.0f)});
    EXPECT_EQ(curve.keys().front().time, 0.0f);
    EXPECT_NEAR(curve.Evaluate(1.0f), 10.0f, 1e-4f);

    // AddKey returns the index of the new key: 1 s falls between the keys at 0 and 2.
    EXPECT_EQ(curve.AddKey(1.0f, 3.0f), 1);
    EXPECT_EQ(curve.AddKey(1.0f, 9.0f), -1) << "a second key at the same time is refused";
    // length() counts keys here; it is not a duration as it is for a clip.
    EXPECT_EQ(curve.length(), 3);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 3.0f);

    // An index out of range is ignored, so of these two calls just the second removes a key.
    curve.RemoveKey(7);
    curve.RemoveKey(1);
    EXPECT_EQ(curve.length(), 2);
}

}  // namespace
