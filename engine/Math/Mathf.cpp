/*
 * Implements the scalar helpers for rounding, interpolation, angles, damping and powers of two.
 * Angles are in degrees, and the angle functions build on Repeat, directly or through DeltaAngle,
 * to find the shorter way round. They then work from the current angle plus that difference, so
 * results may lie outside 0..360. SmoothDamp keeps its state in the caller's velocity variable,
 * which must be passed back unchanged on each step.
 */
#include "engine/Math/Mathf.h"

#include <algorithm>

namespace Engine {

namespace {

template <typename T>
T MinOf(std::initializer_list<T> values) {
    // std::min on an empty list is undefined, so an empty list yields 0.
    return values.size() == 0 ? T{} : std::min(values);
}

template <typename T>
T MaxOf(std::initializer_list<T> values) {
    return values.size() == 0 ? T{} : std::max(values);
}

}  // namespace

float Mathf::Min(std::initializer_list<float> values) {
    return MinOf(values);
}
int Mathf::Min(std::initializer_list<int> values) {
    return MinOf(values);
}
float Mathf::Max(std::initializer_list<float> values) {
    return MaxOf(values);
}
int Mathf::Max(std::initializer_list<int> values) {
    return MaxOf(values);
}

float Mathf::Round(float f) {
    float rounded = std::round(f);  // halves away from zero
    // For 2.5, std::round gives 3, but 1.25 rounds to 1 and doubles to 2; 3.5 still gives 4.
    if (std::fabs(f - std::trunc(f)) == 0.5f) {
        // Exactly halfway: take the even neighbour.
        rounded = 2.0f * std::round(f * 0.5f);
    }
    return rounded;
}

float Mathf::InverseLerp(float a, float b, float value) {
    // Equal ends would divide by zero.
    if (a == b) {
        return 0.0f;
    }
    return Clamp01((value - a) / (b - a));
}

// From 350 to 10 the difference wraps to 20, so t = 0.5 gives 360, not 180.
float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return a + delta * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // A negative maxDelta never passes this test, so the value then moves away from the target.
    if (Abs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    // Aims at current + delta, not at target, to go the short way: 350 towards 10 with maxDelta 5
    // gives 355.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The cubic has zero slope at both ends; t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Critically damped spring, integrated with a cheap approximation of exp(-x).
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    // Limits the gap to what maxSpeed allows: with speed 10 and smoothTime 0.5, going from 0 to 20
    // uses a temporary target of 5. The real one is kept for the overshoot test.
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::Repeat(float t, float length) {
    // floor makes negatives wrap upwards: Repeat(-90, 360) is 270. The clamp absorbs rounding
    // error, so length itself can be returned.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // With length 3, t = 4 comes back down to 2.
    return length - Abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // Keeps the result above -180 and up to 180: from 10 to 350 the wrapped 340 becomes -20.
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, about 0.001 at 1000; the Epsilon term takes
    // over near zero.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

int Mathf::NextPowerOfTwo(int value) {
    if (value <= 0 || value > (1 << 30)) {
        return 0;
    }
    // Subtracting 1 first keeps exact powers unchanged: 64 becomes 63, then 64 again. For 5, the
    // shifts fill 4 to 7, and adding 1 gives 8.
    unsigned v = static_cast<unsigned>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1u);
}

int Mathf::ClosestPowerOfTwo(int value) {
    if (value <= 0) {
        return 0;
    }
    const int next = NextPowerOfTwo(value);
    if (next == 0) {  // above the largest int power of two
        return 1 << 30;
    }
    const int previous = next >> 1;
    // Ties go up: 6 is 2 away from both 4 and 8, and returns 8.
    return (next - value) <= (value - previous) ? next : previous;
}

}  // namespace Engine
