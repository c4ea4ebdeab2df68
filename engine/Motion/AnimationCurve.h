#pragma once

#include <vector>

#include "engine/Serialization/FieldVisitor.h"

namespace Engine {

// One key of an AnimationCurve: a value at a time with the slopes (value per unit of
// time) on the left (inTangent) and right (outTangent) side of the key. An infinite
// tangent makes the segment on that side a step that holds the earlier key's value.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    Keyframe() = default;
    Keyframe(float time, float value) : time(time), value(value) {}
    Keyframe(float time, float value, float inTangent, float outTangent)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}

    bool operator==(const Keyframe&) const = default;

    void Visit(FieldVisitor& v) {
        v("time", time);
        v("value", value);
        v("inTangent", inTangent);
        v("outTangent", outTangent);
    }
};

// A keyframe curve: cubic Hermite segments between keys ordered by time, each segment
// shaped by the out tangent of its left key and the in tangent of its right key.
// Before the first key the first key's value is held, after the last key the last
// key's value (no extrapolation). An empty curve evaluates to 0 everywhere.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time; keys of equal time keep their given order.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd). With equal
    // times the curve is a step: valueStart up to and at that time, valueEnd after it.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // The same value at both ends.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // Smooth start and stop: flat tangents at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;

    // Inserts a key in time order and returns its index, or -1 when a key already sits
    // at exactly that time (the curve is left unchanged).
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    // Removes the key at index; an index outside the keys does nothing.
    void RemoveKey(int index);

    const std::vector<Keyframe>& keys() const { return _keys; }
    int length() const { return static_cast<int>(_keys.size()); }

    bool operator==(const AnimationCurve&) const = default;

    // Authored as {"keys": [{"time", "value", "inTangent", "outTangent"}, ...]}; the keys
    // are put in time order after loading.
    void Visit(FieldVisitor& v);

private:
    std::vector<Keyframe> _keys;
};

}  // namespace Engine
