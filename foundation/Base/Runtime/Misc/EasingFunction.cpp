/*
 * Computes easing curves from start to end for a value meant to run from 0 to 1, and for each
 * curve a D function with its slope with respect to value. The in-out curves, apart from the sine
 * one, join two half-height pieces at 0.5. Linear and Spring clamp value; the polynomial curves
 * carry on past their ends. Two getters turn an Ease into a curve or its slope through tables that
 * must keep the same order.
 */
#include "foundation/Base/Runtime/Misc/EasingFunction.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>

namespace KalvoraGames::Base {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2.0f;
// Sets how far the back curves swing out: the in curve is lowest at 2s / (3(s + 1)), about 0.42,
// where it lies a tenth of the distance before start.
constexpr float kBackOvershoot = 1.70158f;
// The in-out curve draws the back shape at half height, so it needs a larger factor to keep a
// swing of about a tenth.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
// Period of the elastic curves, as a fraction of the whole duration.
constexpr float kElasticPeriod = 0.3f;
// A quarter period, which puts the sine at -1 when value is 0. In the out curve that cancels the
// offset, c + c * -1 = 0, so it begins at start.
constexpr float kElasticShift = kElasticPeriod / 4.0f;
// Radians per unit of value, about 20.94, so a little over three waves fit between 0 and 1.
constexpr float kElasticFrequency = 2.0f * kPi / kElasticPeriod;
// Chain-rule factor of the exponential slopes: the slope of 2^(10v) is 10 ln 2 times 2^(10v).
constexpr float kTenLn2 = 10.0f * EasingFunction::NATURAL_LOG_OF_2;

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
float Pow2(float exponent) {
    return std::exp2(exponent);
}

// The bounce shape on 0..1 and its slope.
float Bounce(float v) {
    // Four parabolas of equal steepness that meet at height 1. The factor is 2.75 squared, so the
    // first piece reaches 1 exactly at 1/2.75.
    constexpr float k = 7.5625f;
    if (v < 1.0f / 2.75f) {
        return k * v * v;
    }
    if (v < 2.0f / 2.75f) {
        // Recentres on the middle of the second arc, where the floor is 0.75. Its edges lie
        // 0.5/2.75 away, which gives 0.25 + 0.75 = 1.
        v -= 1.5f / 2.75f;
        return k * v * v + 0.75f;
    }
    if (v < 2.5f / 2.75f) {
        v -= 2.25f / 2.75f;
        return k * v * v + 0.9375f;
    }
    v -= 2.625f / 2.75f;
    return k * v * v + 0.984375f;
}

float BounceSlope(float v) {
    // Twice the factor in Bounce; the added heights drop out, but breakpoints and centres must
    // match it. The slope jumps at the joints, at 1/2.75 from 5.5 to -2.75.
    constexpr float k = 2.0f * 7.5625f;
    if (v < 1.0f / 2.75f) {
        return k * v;
    }
    if (v < 2.0f / 2.75f) {
        return k * (v - 1.5f / 2.75f);
    }
    if (v < 2.5f / 2.75f) {
        return k * (v - 2.25f / 2.75f);
    }
    return k * (v - 2.625f / 2.75f);
}

// Spring shape on 0..1: a damped overshoot that settles at 1.
float SpringShape(float v) {
    // Needs v within 0 to 1, as a negative 1 - v to the power 2.2 is NaN. At 0 the sine and v are
    // both 0; at 1 the damping is 0 and the gain 1, so the ends are 0 and 1.
    return (std::sin(v * kPi * (0.2f + 2.5f * v * v * v)) * std::pow(1.0f - v, 2.2f) + v) *
           (1.0f + 1.2f * (1.0f - v));
}

float SpringSlope(float v) {
    // The sine's argument from SpringShape multiplied out, so that it can be differentiated term
    // by term: 2.5v^4 becomes 10v^3.
    float theta = kPi * (0.2f * v + 2.5f * v * v * v * v);
    float thetaSlope = kPi * (0.2f + 10.0f * v * v * v);
    float damping = std::pow(1.0f - v, 2.2f);
    float dampingSlope = -2.2f * std::pow(1.0f - v, 1.2f);
    float wave = std::sin(theta) * damping + v;
    float waveSlope = std::cos(theta) * thetaSlope * damping + std::sin(theta) * dampingSlope + 1.0f;
    float gain = 1.0f + 1.2f * (1.0f - v);
    // Product rule, with -1.2 as the slope of gain. At v = 1 this leaves 1 - 1.2 = -0.2, so the
    // spring is still sinking slightly when it ends.
    return waveSlope * gain - 1.2f * wave;
}

}  // namespace

float EasingFunction::Linear(float start, float end, float value) {
    return start + (end - start) * Clamp01(value);
}

float EasingFunction::Spring(float start, float end, float value) {
    // The clamp protects the fractional power in SpringShape; the result can still pass end on the
    // overshoot.
    return start + (end - start) * SpringShape(Clamp01(value));
}

float EasingFunction::EaseInQuad(float start, float end, float value) {
    return start + (end - start) * value * value;
}

float EasingFunction::EaseOutQuad(float start, float end, float value) {
    // value * (value - 2) goes from 0 to -1, so subtracting it climbs: at 0.5 it is -0.75, three
    // quarters of the way.
    return start - (end - start) * value * (value - 2.0f);
}

float EasingFunction::EaseInOutQuad(float start, float end, float value) {
    float c = end - start;
    // Stretches value to 0 to 2 so that each half spans one unit: 0.25 becomes 0.5 and gives 0.5 *
    // 0.25 = 0.125 of the way.
    value /= 0.5f;
    if (value < 1.0f) {
        return start + c * 0.5f * value * value;
    }
    value -= 1.0f;
    // The bracket runs from -1, the midpoint where the first half ends, to -2, which gives end.
    return start - c * 0.5f * (value * (value - 2.0f) - 1.0f);
}

float EasingFunction::EaseInCubic(float start, float end, float value) {
    return start + (end - start) * value * value * value;
}

float EasingFunction::EaseOutCubic(float start, float end, float value) {
    // Shifted to -1 to 0, where the cube rises from -1 to 0 and the added 1 lifts it: 0.5 gives
    // -0.125 + 1 = 0.875.
    value -= 1.0f;
    return start + (end - start) * (value * value * value + 1.0f);
}

float EasingFunction::EaseInOutCubic(float start, float end, float value) {
    float c = end - start;
    value /= 0.5f;
    if (value < 1.0f) {
        return start + c * 0.5f * value * value * value;
    }
    // Moves the second half to -1 to 0, so the cube plus 2 runs from 1 to 2 and joins the first
    // half at the midpoint.
    value -= 2.0f;
    return start + c * 0.5f * (value * value * value + 2.0f);
}

float EasingFunction::EaseInQuart(float start, float end, float value) {
    return start + (end - start) * value * value * value * value;
}

float EasingFunction::EaseOutQuart(float start, float end, float value) {
    value -= 1.0f;
    // An even power loses the sign, so it falls from 1 to 0 and is subtracted, where the cubic and
    // quintic curves add theirs.
    return start - (end - start) * (value * value * value * value - 1.0f);
}

float EasingFunction::EaseInOutQuart(float start, float end, float value) {
    float c = end - start;
    value /= 0.5f;
    if (value < 1.0f) {
        return start + c * 0.5f * value * value * value * value;
    }
    value -= 2.0f;
    return start - c * 0.5f * (value * value * value * value - 2.0f);
}

float EasingFunction::EaseInQuint(float start, float end, float value) {
    return start + (end - start) * value * value * value * value * value;
}

float EasingFunction::EaseOutQuint(float start, float end, float value) {
    value -= 1.0f;
    return start + (end - start) * (value * value * value * value * value + 1.0f);
}

float EasingFunction::EaseInOutQuint(float start, float end, float value) {
    float c = end - start;
    value /= 0.5f;
    if (value < 1.0f) {
        return start + c * 0.5f * value * value * value * value * value;
    }
    value -= 2.0f;
    return start + c * 0.5f * (value * value * value * value * value + 2.0f);
}

float EasingFunction::EaseInSine(float start, float end, float value) {
    return start + (end - start) * (1.0f - std::cos(value * kHalfPi));
}

float EasingFunction::EaseOutSine(float start, float end, float value) {
    return start + (end - start) * std::sin(value * kHalfPi);
}

float EasingFunction::EaseInOutSine(float start, float end, float value) {
    // The cosine falls from 1 to -1 over the range, so one expression covers both halves without a
    // branch.
    return start - (end - start) * 0.5f * (std::cos(kPi * value) - 1.0f);
}

float EasingFunction::EaseInExpo(float start, float end, float value) {
    // Does not quite begin at start: at 0 the power is 2^-10, about 0.1% of the distance.
    return start + (end - start) * Pow2(10.0f * (value - 1.0f));
}

float EasingFunction::EaseOutExpo(float start, float end, float value) {
    // Stops short of end by the same 2^-10 of the distance at 1.
    return start + (end - start) * (1.0f - Pow2(-10.0f * value));
}

float EasingFunction::EaseInOutExpo(float start, float end, float value) {
    float c = end - start;
    value /= 0.5f;
    if (value < 1.0f) {
        return start + c * 0.5f * Pow2(10.0f * (value - 1.0f));
    }
    value -= 1.0f;
    return start + c * 0.5f * (2.0f - Pow2(-10.0f * value));
}

float EasingFunction::EaseInCirc(float start, float end, float value) {
    // Needs value within -1 to 1; beyond that the root is of a negative number and gives NaN.
    return start - (end - start) * (std::sqrt(1.0f - value * value) - 1.0f);
}

float EasingFunction::EaseOutCirc(float start, float end, float value) {
    value -= 1.0f;
    return start + (end - start) * std::sqrt(1.0f - value * value);
}

float EasingFunction::EaseInOutCirc(float start, float end, float value) {
    float c = end - start;
    value /= 0.5f;
    if (value < 1.0f) {
        return start - c * 0.5f * (std::sqrt(1.0f - value * value) - 1.0f);
    }
    value -= 2.0f;
    return start + c * 0.5f * (std::sqrt(1.0f - value * value) + 1.0f);
}

float EasingFunction::EaseInBounce(float start, float end, float value) {
    // The out bounce run backwards and turned upside down, so the small bounces come first.
    return start + (end - start) * (1.0f - Bounce(1.0f - value));
}

float EasingFunction::EaseOutBounce(float start, float end, float value) {
    return start + (end - start) * Bounce(value);
}

float EasingFunction::EaseInOutBounce(float start, float end, float value) {
    float c = end - start;
    if (value < 0.5f) {
        // Both halves give half the distance at 0.5, because Bounce(0) is 0.
        return start + c * 0.5f * (1.0f - Bounce(1.0f - value * 2.0f));
    }
    return start + c * 0.5f * (1.0f + Bounce(value * 2.0f - 1.0f));
}

float EasingFunction::EaseInBack(float start, float end, float value) {
    constexpr float s = kBackOvershoot;
    // The last factor is negative below s / (s + 1), about 0.63, so until then the curve lies on
    // the far side of start.
    return start + (end - start) * value * value * ((s + 1.0f) * value - s);
}

float EasingFunction::EaseOutBack(float start, float end, float value) {
    constexpr float s = kBackOvershoot;
    value -= 1.0f;
    // The in curve mirrored: it passes end by a tenth of the distance, then comes back.
    return start + (end - start) * (value * value * ((s + 1.0f) * value + s) + 1.0f);
}

float EasingFunction::EaseInOutBack(float start, float end, float value) {
    constexpr float s = kBackInOutOvershoot;
    float c = end - start;
    value /= 0.5f;
    if (value < 1.0f) {
        return start + c * 0.5f * (value * value * ((s + 1.0f) * value - s));
    }
    value -= 2.0f;
    return start + c * 0.5f * (value * value * ((s + 1.0f) * value + s) + 2.0f);
}

float EasingFunction::EaseInElastic(float start, float end, float value) {
    float c = end - start;
    // Returned directly because the formula would miss start by about 0.05% of the distance, the
    // exponential still being 2^-10 here.
    if (value == 0.0f) {
        return start;
    }
    if (value == 1.0f) {
        return start + c;
    }
    value -= 1.0f;
    return start - c * Pow2(10.0f * value) * std::sin((value - kElasticShift) * kElasticFrequency);
}

float EasingFunction::EaseOutElastic(float start, float end, float value) {
    float c = end - start;
    if (value == 0.0f) {
        return start;
    }
    // In the out curve it is this end that the formula would miss, by the same small remainder.
    if (value == 1.0f) {
        return start + c;
    }
    return start + c + c * Pow2(-10.0f * value) * std::sin((value - kElasticShift) * kElasticFrequency);
}

float EasingFunction::EaseInOutElastic(float start, float end, float value) {
    float c = end - start;
    value /= 0.5f;
    if (value == 0.0f) {
        return start;
    }
    // value has been doubled, so 2 marks the end.
    if (value == 2.0f) {
        return start + c;
    }
    value -= 1.0f;
    // value now runs from -1 to 1. At 0 the wave is -1 and both branches give start + 0.5 * c, so
    // they join.
    float wave = std::sin((value - kElasticShift) * kElasticFrequency);
    if (value < 0.0f) {
        return start - 0.5f * c * Pow2(10.0f * value) * wave;
    }
    return start + c + 0.5f * c * Pow2(-10.0f * value) * wave;
}

float EasingFunction::LinearD(float start, float end, float value) {
    // Outside the range Linear is held still by its clamp, hence slope 0; the two ends count as
    // inside.
    return value < 0.0f || value > 1.0f ? 0.0f : end - start;
}

float EasingFunction::SpringD(float start, float end, float value) {
    // The range test also keeps a negative base out of SpringSlope's fractional powers.
    return value < 0.0f || value > 1.0f ? 0.0f : (end - start) * SpringSlope(value);
}

float EasingFunction::EaseInQuadD(float start, float end, float value) {
    return 2.0f * (end - start) * value;
}

float EasingFunction::EaseOutQuadD(float start, float end, float value) {
    return 2.0f * (end - start) * (1.0f - value);
}

float EasingFunction::EaseInOutQuadD(float start, float end, float value) {
    float c = end - start;
    // The first half written out is c * 0.5 * (2v)^2 = 2cv^2, with slope 4cv. Both pieces give 2c
    // at 0.5.
    return value < 0.5f ? 4.0f * c * value : 4.0f * c * (1.0f - value);
}

float EasingFunction::EaseInCubicD(float start, float end, float value) {
    return 3.0f * (end - start) * value * value;
}

float EasingFunction::EaseOutCubicD(float start, float end, float value) {
    value -= 1.0f;
    return 3.0f * (end - start) * value * value;
}

float EasingFunction::EaseInOutCubicD(float start, float end, float value) {
    float c = end - start;
    if (value < 0.5f) {
        // From 4cv^3, the first half written out. The second mirrors it, so value is shifted by 1
        // without doubling and the factor is the same.
        return 12.0f * c * value * value;
    }
    value -= 1.0f;
    return 12.0f * c * value * value;
}

float EasingFunction::EaseInQuartD(float start, float end, float value) {
    return 4.0f * (end - start) * value * value * value;
}

float EasingFunction::EaseOutQuartD(float start, float end, float value) {
    value -= 1.0f;
    // The shifted value is at most 0 for inputs up to 1, and so is its cube; the minus sign makes
    // the slope follow the sign of end - start.
    return -4.0f * (end - start) * value * value * value;
}

float EasingFunction::EaseInOutQuartD(float start, float end, float value) {
    float c = end - start;
    if (value < 0.5f) {
        return 32.0f * c * value * value * value;
    }
    value -= 1.0f;
    return -32.0f * c * value * value * value;
}

float EasingFunction::EaseInQuintD(float start, float end, float value) {
    return 5.0f * (end - start) * value * value * value * value;
}

float EasingFunction::EaseOutQuintD(float start, float end, float value) {
    value -= 1.0f;
    return 5.0f * (end - start) * value * value * value * value;
}

float EasingFunction::EaseInOutQuintD(float start, float end, float value) {
    float c = end - start;
    if (value < 0.5f) {
        // 80 is 5 * 16, as c * 0.5 * (2v)^5 is 16cv^5.
        return 80.0f * c * value * value * value * value;
    }
    value -= 1.0f;
    return 80.0f * c * value * value * value * value;
}

float EasingFunction::EaseInSineD(float start, float end, float value) {
    return (end - start) * kHalfPi * std::sin(value * kHalfPi);
}

float EasingFunction::EaseOutSineD(float start, float end, float value) {
    return (end - start) * kHalfPi * std::cos(value * kHalfPi);
}

float EasingFunction::EaseInOutSineD(float start, float end, float value) {
    return (end - start) * kHalfPi * std::sin(kPi * value);
}

float EasingFunction::EaseInExpoD(float start, float end, float value) {
    return (end - start) * kTenLn2 * Pow2(10.0f * (value - 1.0f));
}

float EasingFunction::EaseOutExpoD(float start, float end, float value) {
    return (end - start) * kTenLn2 * Pow2(-10.0f * value);
}

float EasingFunction::EaseInOutExpoD(float start, float end, float value) {
    float c = end - start;
    if (value < 0.5f) {
        // 20v - 10 is 10 * (2v - 1). The factor 2 from the doubling cancels the half height,
        // leaving kTenLn2.
        return c * kTenLn2 * Pow2(20.0f * value - 10.0f);
    }
    return c * kTenLn2 * Pow2(10.0f - 20.0f * value);
}

float EasingFunction::EaseInCircD(float start, float end, float value) {
    // The arc turns vertical at 1, where the divisor is 0: the result is infinite there, or NaN
    // when start equals end.
    return (end - start) * value / std::sqrt(1.0f - value * value);
}

float EasingFunction::EaseOutCircD(float start, float end, float value) {
    value -= 1.0f;
    // Here the vertical point is at an incoming value of 0.
    return -(end - start) * value / std::sqrt(1.0f - value * value);
}

float EasingFunction::EaseInOutCircD(float start, float end, float value) {
    float c = end - start;
    value *= 2.0f;
    if (value < 1.0f) {
        return c * value / std::sqrt(1.0f - value * value);
    }
    // Both pieces become vertical where they meet, so the slope has no finite value at 0.5.
    value -= 2.0f;
    return -c * value / std::sqrt(1.0f - value * value);
}

float EasingFunction::EaseInBounceD(float start, float end, float value) {
    // The minus signs from 1 - Bounce and from 1 - value cancel.
    return (end - start) * BounceSlope(1.0f - value);
}

float EasingFunction::EaseOutBounceD(float start, float end, float value) {
    return (end - start) * BounceSlope(value);
}

float EasingFunction::EaseInOutBounceD(float start, float end, float value) {
    float c = end - start;
    if (value < 0.5f) {
        return c * BounceSlope(1.0f - value * 2.0f);
    }
    return c * BounceSlope(value * 2.0f - 1.0f);
}

float EasingFunction::EaseInBackD(float start, float end, float value) {
    constexpr float s = kBackOvershoot;
    // Slope of (s + 1)v^3 - sv^2; it changes sign at about 0.42, where the curve turns back
    // towards end.
    return (end - start) * (3.0f * (s + 1.0f) * value * value - 2.0f * s * value);
}

float EasingFunction::EaseOutBackD(float start, float end, float value) {
    constexpr float s = kBackOvershoot;
    value -= 1.0f;
    return (end - start) * (3.0f * (s + 1.0f) * value * value + 2.0f * s * value);
}

float EasingFunction::EaseInOutBackD(float start, float end, float value) {
    constexpr float s = kBackInOutOvershoot;
    float c = end - start;
    value *= 2.0f;
    if (value < 1.0f) {
        return c * (3.0f * (s + 1.0f) * value * value - 2.0f * s * value);
    }
    value -= 2.0f;
    return c * (3.0f * (s + 1.0f) * value * value + 2.0f * s * value);
}

float EasingFunction::EaseInElasticD(float start, float end, float value) {
    float c = end - start;
    value -= 1.0f;
    float w = (value - kElasticShift) * kElasticFrequency;
    // Product rule: one term for the growing exponential, one for the sine. The ends have no
    // special case, unlike in the curve.
    return -c * Pow2(10.0f * value) * (kTenLn2 * std::sin(w) + kElasticFrequency * std::cos(w));
}

float EasingFunction::EaseOutElasticD(float start, float end, float value) {
    float c = end - start;
    float w = (value - kElasticShift) * kElasticFrequency;
    // The exponential decays here, so its term is subtracted.
    return c * Pow2(-10.0f * value) * (kElasticFrequency * std::cos(w) - kTenLn2 * std::sin(w));
}

float EasingFunction::EaseInOutElasticD(float start, float end, float value) {
    float c = end - start;
    // The doubled and centred value of EaseInOutElastic, from -1 to 1; the doubling cancels the
    // half height in both branches.
    float u = value * 2.0f - 1.0f;
    float w = (u - kElasticShift) * kElasticFrequency;
    if (u < 0.0f) {
        return -c * Pow2(10.0f * u) * (kTenLn2 * std::sin(w) + kElasticFrequency * std::cos(w));
    }
    return c * Pow2(-10.0f * u) * (kElasticFrequency * std::cos(w) - kTenLn2 * std::sin(w));
}

EasingFunction::Function EasingFunction::GetEasingFunction(Ease easingFunction) {
    // Indexed by the number of the Ease, so the order must follow that enum; an entry put in the
    // wrong place shifts those after it.
    static constexpr Function kCurves[] = {
        EaseInQuad,     EaseOutQuad,      EaseInOutQuad,  EaseInCubic, EaseOutCubic,  EaseInOutCubic,
        EaseInQuart,    EaseOutQuart,     EaseInOutQuart, EaseInQuint, EaseOutQuint,  EaseInOutQuint,
        EaseInSine,     EaseOutSine,      EaseInOutSine,  EaseInExpo,  EaseOutExpo,   EaseInOutExpo,
        EaseInCirc,     EaseOutCirc,      EaseInOutCirc,  Linear,      Spring,        EaseInBounce,
        EaseOutBounce,  EaseInOutBounce,  EaseInBack,     EaseOutBack, EaseInOutBack, EaseInElastic,
        EaseOutElastic, EaseInOutElastic,
    };
    // A negative number becomes a huge unsigned one, so one comparison catches both sides. The
    // result is then null, which callers must test before calling it.
    auto index = static_cast<std::size_t>(easingFunction);
    return index < std::size(kCurves) ? kCurves[index] : nullptr;
}

EasingFunction::Function EasingFunction::GetEasingFunctionDerivative(Ease easingFunction) {
    // Must match kCurves entry for entry, so that an Ease gives a curve and the slope of that same
    // curve.
    static constexpr Function kSlopes[] = {
        EaseInQuadD,     EaseOutQuadD,      EaseInOutQuadD,  EaseInCubicD, EaseOutCubicD,  EaseInOutCubicD,
        EaseInQuartD,    EaseOutQuartD,     EaseInOutQuartD, EaseInQuintD, EaseOutQuintD,  EaseInOutQuintD,
        EaseInSineD,     EaseOutSineD,      EaseInOutSineD,  EaseInExpoD,  EaseOutExpoD,   EaseInOutExpoD,
        EaseInCircD,     EaseOutCircD,      EaseInOutCircD,  LinearD,      SpringD,        EaseInBounceD,
        EaseOutBounceD,  EaseInOutBounceD,  EaseInBackD,     EaseOutBackD, EaseInOutBackD, EaseInElasticD,
        EaseOutElasticD, EaseInOutElasticD,
    };
    auto index = static_cast<std::size_t>(easingFunction);
    return index < std::size(kSlopes) ? kSlopes[index] : nullptr;
}

}  // namespace KalvoraGames::Base
