/*
 * Applies a multiplier's range at read time without writing the clamped result back, so later
 * additions start from the unclamped sum.
 */
#include "game/Scripts/Airplane/Modifiers/Modifier.h"

#include "foundation/Base/Runtime/Misc/Log.h"

namespace KalvoraGames::Zelvane {

using KalvoraGames::Base::Log;

Modifier::Modifier(float min, float max) : _min(min), _max(max) {
    // DefaultValue may lie above max: a range of 0.5 to 0.8 passes, and a fresh modifier then
    // reads as 0.8.
    Log::Assert(min < max && min <= DefaultValue);
}

float Modifier::ClampedValue() const {
    // With a range of 0.5 to 1.5, a value of 1.8 reads as 1.5; adding -0.4 then gives 1.4, not
    // 1.1.
    if (_value < _min) {
        return _min;
    }
    if (_value > _max) {
        return _max;
    }
    return _value;
}

float Modifier::GetMultipliedValue(float value) const {
    return ClampedValue() * value;
}

}  // namespace KalvoraGames::Zelvane
