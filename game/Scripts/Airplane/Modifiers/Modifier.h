#pragma once

namespace KalvoraGames::Zelvane {

// One movement multiplier. Its value is rebuilt every fixed step (reset to 1, then shares
// added) and is not bounded by itself; the range applies when the value is used.
class Modifier final {
public:
    static constexpr float DefaultValue = 1.0f;

    // Asserts (logs only) that min < max and min <= 1; the bounds are kept either way.
    Modifier(float min, float max);

    float Value() const { return _value; }
    float Min() const { return _min; }
    float Max() const { return _max; }

    void Add(float delta) { _value += delta; }
    void Reset() { _value = DefaultValue; }
    // The value clamped to [Min, Max], times value.
    float GetMultipliedValue(float value) const;
    // The value clamped to [Min, Max].
    float ClampedValue() const;

private:
    float _value = DefaultValue;
    float _min;
    float _max;
};

}  // namespace KalvoraGames::Zelvane
