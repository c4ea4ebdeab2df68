/*
 * Declares the standard easing curves and their derivatives as static functions with one shared
 * signature, so a curve can be picked at run time through a plain function pointer. A caller turns
 * an Ease value into a pointer with one of the two lookups, checks it for null if the value may be
 * out of range, then calls it with start, end and the current progress. The same Ease value given
 * to the other lookup yields the matching slope. The class holds no data, so tracking progress is
 * up to the caller.
 */
#pragma once

#include <cstdint>

namespace KalvoraGames::Base {

// The standard easing curves. Every curve maps value (normally 0..1) to
// start + (end - start) * f(value); only Linear and Spring clamp value to 0..1.
class EasingFunction {
public:
    EasingFunction() = delete;

    // The numbers run without gaps from 0 to 31, and EaseInOutElastic must stay the highest
    // because the lookups return null above it. A zero-initialised Ease means EaseInQuad, not
    // Linear, which is 21. In curves start slowly, Out curves end slowly, and InOut curves do
    // both.
    enum class Ease : std::uint8_t {
        EaseInQuad = 0,
        EaseOutQuad = 1,
        EaseInOutQuad = 2,
        EaseInCubic = 3,
        EaseOutCubic = 4,
        EaseInOutCubic = 5,
        EaseInQuart = 6,
        EaseOutQuart = 7,
        EaseInOutQuart = 8,
        EaseInQuint = 9,
        EaseOutQuint = 10,
        EaseInOutQuint = 11,
        EaseInSine = 12,
        EaseOutSine = 13,
        EaseInOutSine = 14,
        EaseInExpo = 15,
        EaseOutExpo = 16,
        EaseInOutExpo = 17,
        EaseInCirc = 18,
        EaseOutCirc = 19,
        EaseInOutCirc = 20,
        Linear = 21,
        Spring = 22,
        EaseInBounce = 23,
        EaseOutBounce = 24,
        EaseInOutBounce = 25,
        EaseInBack = 26,
        EaseOutBack = 27,
        EaseInOutBack = 28,
        EaseInElastic = 29,
        EaseOutElastic = 30,
        EaseInOutElastic = 31,
    };

    // (start, end, value) -> eased value.
    using Function = float (*)(float start, float end, float value);

    // The derivative of 2^x is ln(2) * 2^x, so slopes of curves built on powers of two carry this
    // factor.
    static constexpr float NATURAL_LOG_OF_2 = 0.6931472f;

    // The curve of the given kind; null for a value above EaseInOutElastic.
    static Function GetEasingFunction(Ease easingFunction);
    // The derivative of that curve with respect to value; null for a value above
    // EaseInOutElastic.
    static Function GetEasingFunctionDerivative(Ease easingFunction);

    // From 10 to 20, a value of 0.25 gives 12.5, and 1.5 is clamped to 1 and gives 20.
    static float Linear(float start, float end, float value);
    // The clamp limits the input only; the standard spring curve still swings past end before it
    // settles.
    static float Spring(float start, float end, float value);
    // f(v) = v^2: from 0 to 10, a value of 0.5 gives 2.5. Without a clamp, a value of 2 gives 40,
    // far beyond end.
    static float EaseInQuad(float start, float end, float value);
    // The mirror image, 1 - (1 - v)^2: from 0 to 10, a value of 0.5 gives 7.5.
    static float EaseOutQuad(float start, float end, float value);
    static float EaseInOutQuad(float start, float end, float value);
    // Cubic, Quart and Quint raise the power to 3, 4 and 5, so the start gets flatter: at 0.5 the
    // In curves have covered 0.125, 0.0625 and 0.03125 of the way.
    static float EaseInCubic(float start, float end, float value);
    static float EaseOutCubic(float start, float end, float value);
    static float EaseInOutCubic(float start, float end, float value);
    static float EaseInQuart(float start, float end, float value);
    static float EaseOutQuart(float start, float end, float value);
    static float EaseInOutQuart(float start, float end, float value);
    static float EaseInQuint(float start, float end, float value);
    static float EaseOutQuint(float start, float end, float value);
    static float EaseInOutQuint(float start, float end, float value);
    static float EaseInSine(float start, float end, float value);
    static float EaseOutSine(float start, float end, float value);
    static float EaseInOutSine(float start, float end, float value);
    static float EaseInExpo(float start, float end, float value);
    static float EaseOutExpo(float start, float end, float value);
    static float EaseInOutExpo(float start, float end, float value);
    // The circle formula 1 - sqrt(1 - v^2) is real only for v from -1 to 1, so the caller has to
    // keep value in range.
    static float EaseInCirc(float start, float end, float value);
    static float EaseOutCirc(float start, float end, float value);
    static float EaseInOutCirc(float start, float end, float value);
    static float EaseInBounce(float start, float end, float value);
    static float EaseOutBounce(float start, float end, float value);
    static float EaseInOutBounce(float start, float end, float value);
    // Back and Elastic curves leave the start..end range on purpose, so a result that must stay
    // inside it needs its own clamp.
    static float EaseInBack(float start, float end, float value);
    static float EaseOutBack(float start, float end, float value);
    static float EaseInOutBack(float start, float end, float value);
    static float EaseInElastic(float start, float end, float value);
    static float EaseOutElastic(float start, float end, float value);
    static float EaseInOutElastic(float start, float end, float value);

    // Slopes are per unit of value, not per second: from 10 to 20 the slope is 10, and for a move
    // lasting 2 seconds the speed is 10 / 2 = 5 per second.
    static float LinearD(float start, float end, float value);
    static float SpringD(float start, float end, float value);
    // The slope of v^2 is 2v times the distance: from 0 to 10 at 0.5 it is 10. Only end - start
    // matters, not where the move begins.
    static float EaseInQuadD(float start, float end, float value);
    static float EaseOutQuadD(float start, float end, float value);
    static float EaseInOutQuadD(float start, float end, float value);
    static float EaseInCubicD(float start, float end, float value);
    static float EaseOutCubicD(float start, float end, float value);
    static float EaseInOutCubicD(float start, float end, float value);
    static float EaseInQuartD(float start, float end, float value);
    static float EaseOutQuartD(float start, float end, float value);
    static float EaseInOutQuartD(float start, float end, float value);
    static float EaseInQuintD(float start, float end, float value);
    static float EaseOutQuintD(float start, float end, float value);
    static float EaseInOutQuintD(float start, float end, float value);
    static float EaseInSineD(float start, float end, float value);
    static float EaseOutSineD(float start, float end, float value);
    static float EaseInOutSineD(float start, float end, float value);
    static float EaseInExpoD(float start, float end, float value);
    static float EaseOutExpoD(float start, float end, float value);
    static float EaseInOutExpoD(float start, float end, float value);
    // The slope of the circle formula, v / sqrt(1 - v^2), grows without bound as value nears 1.
    static float EaseInCircD(float start, float end, float value);
    static float EaseOutCircD(float start, float end, float value);
    static float EaseInOutCircD(float start, float end, float value);
    static float EaseInBounceD(float start, float end, float value);
    static float EaseOutBounceD(float start, float end, float value);
    static float EaseInOutBounceD(float start, float end, float value);
    static float EaseInBackD(float start, float end, float value);
    static float EaseOutBackD(float start, float end, float value);
    static float EaseInOutBackD(float start, float end, float value);
    static float EaseInElasticD(float start, float end, float value);
    static float EaseOutElasticD(float start, float end, float value);
    static float EaseInOutElasticD(float start, float end, float value);
};

}  // namespace KalvoraGames::Base
