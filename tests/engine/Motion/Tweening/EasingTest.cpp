/*
 * Evaluates easing curves at chosen times and compares them with values worked out by hand. Three
 * properties are covered: the end points shared by the curves, one sample from many of the shapes,
 * and the excursions of the back and elastic curves outside the range 0 to 1.
 */
#include "engine/Motion/Tweening/Easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Engine::Tweening {
namespace {

TEST(EasingTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, which relies on its values running without gaps from 0 and on
    // InOutBounce being the last. A curve placed after it would not be visited.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_NEAR(Easing::Evaluate(ease, 0.0f), 0.0f, 1e-5f) << "ease " << i;
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f), 1.0f, 1e-5f) << "ease " << i;
    }
}

TEST(EasingTest, CurvesFollowTheirStandardEquations) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // This is both sin and cos of 45 degrees, the angle a sine ease reaches at t = 0.5. InOutSine
    // at 0.25 is InSine at 0.5 squeezed into half the height, hence the factor 0.5.
    const float s = std::sqrt(0.5f);
    const std::vector<Case> cases = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::InSine, 0.5f, 1.0f - s},
        {Ease::OutSine, 0.5f, s},         {Ease::InOutSine, 0.25f, 0.5f * (1.0f - s)},
        {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},   {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InExpo, 0.5f, 0.03125f},   {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.6f, 0.2f},       {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutBack, 0.5f, 0.5f},    {Ease::OutElastic, 0.075f, 1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-4f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
    }
}

TEST(EasingTest, BackAndElasticCurvesOvershoot) {
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.3f), 0.0f);
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.0f);
    // Inputs matter here: the elastic curve crosses 1 at t = 0.075, as the table above expects,
    // and is above it shortly afterwards.
    EXPECT_GT(Easing::Evaluate(Ease::OutElastic, 0.1f), 1.0f);
}

}  // namespace
}  // namespace Engine::Tweening
