/*
 * Stores keys in time order and evaluates the curve between them by binary search and cubic
 * Hermite interpolation. The constructor and Visit sort, and AddKey inserts at the right place, so
 * Evaluate can rely on the order without checking it.
 */
#include "engine/Motion/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

bool IsTimeEarlier(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

// Cubic Hermite segment from a to b at the parameter s in [0, 1].
float Hermite(const Keyframe& a, const Keyframe& b, float s) {
    // Tangents are slopes per unit of time while s runs from 0 to 1, so they are scaled by the
    // span. With values 0 and 10, a span of 2 and s = 0.5, flat tangents give 5; an out tangent of
    // 4 adds 0.125 * 2 * 4 = 1.
    const float span = b.time - a.time;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(), IsTimeEarlier);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) {
        // Avoids dividing by a zero time difference. The stable sort keeps the start key first,
        // which yields the step.
        return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
    }
    // Using the average slope as the tangent at both ends reduces the cubic to a straight line:
    // from (0, 0) to (2, 10) it is 5.
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0.0f;
    }
    // NaN compares false everywhere; treat it as the start rather than read past the keys.
    if (std::isnan(time) || time <= _keys.front().time) {
        return _keys.front().value;
    }
    if (time >= _keys.back().time) {
        return _keys.back().value;
    }
    // First key strictly later than time; the segment is [next - 1, next].
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), Keyframe(time, 0.0f), IsTimeEarlier);
    // Times at or beyond either end have returned already, so the key found is neither the first
    // nor past the last, and both neighbours exist.
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    // Handled before Hermite, where an infinite tangent multiplied by a zero weight would produce
    // NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) {
        return a.value;
    }
    const float span = b.time - a.time;
    if (span <= 0.0f) {
        return b.value;
    }
    return Hermite(a, b, (time - a.time) / span);
}

void AnimationCurve::Visit(FieldVisitor& v) {
    v("keys", _keys);
    // Authored keys may come in any order, and the binary searches in Evaluate and AddKey need
    // them sorted.
    std::stable_sort(_keys.begin(), _keys.end(), IsTimeEarlier);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // Finds the first key that is not earlier, so a key at the same time can only be right here.
    // Adding time 2 to keys at 0, 1 and 3 inserts before the 3 and returns index 2.
    const auto at = std::lower_bound(_keys.begin(), _keys.end(), key, IsTimeEarlier);
    if (at != _keys.end() && at->time == key.time) {
        return -1;
    }
    const auto inserted = _keys.insert(at, key);
    return static_cast<int>(inserted - _keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) {
        return;
    }
    _keys.erase(_keys.begin() + index);
}

}  // namespace Engine
