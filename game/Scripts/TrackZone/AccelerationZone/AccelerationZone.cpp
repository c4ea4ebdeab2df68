/*
 * Turns a plane's progress along the track into an influence between 0 and 1 that scales four
 * speed and force factors. The constructor copies the zone's effective values, so later changes to
 * the config don't reach an existing zone. Simulate moves the influence and AffectModifiers adds
 * its current result, so a step shows in the modifiers only if Simulate ran before.
 */
#include "game/Scripts/TrackZone/AccelerationZone/AccelerationZone.h"

#include "engine/Math/Mathf.h"
#include "game/Scripts/Airplane/Modifiers/MovementPhysicsModifiers.h"
#include "game/Scripts/GameException.h"

namespace KalvoraGames::Zelvane {

AccelerationZone::AccelerationZone(const AccelerationZoneSerializedTableConfig& zone)
    : _zonePart(zone.TrackPart),
      _lerpEnterDuration(zone.ZoneLerpEnterDuration()),
      _lerpExitDuration(zone.ZoneLerpExitDuration()),
      _baseSpeedFactor(zone.BaseSpeedFactor()),
      _maxSpeedFactor(zone.MaxSpeedFactor()),
      _accelerationFactor(zone.AccelerationForceFactor()),
      _decelerationFactor(zone.DecelerationForceFactor()) {
    // The negated comparison also rejects not-a-number; both durations are divisors in Simulate.
    if (!(_lerpEnterDuration > 0.0f)) {
        throw GameException(InvalidEnterDurationMessage);
    }
    if (!(_lerpExitDuration > 0.0f)) {
        throw GameException(InvalidExitDurationMessage);
    }
}

// Keeps the constructor's checks in the same order, so both report the same message.
const char* AccelerationZone::FindInvalidDuration(const AccelerationZoneSerializedTableConfig& zone) {
    if (!(zone.ZoneLerpEnterDuration() > 0.0f)) {
        return InvalidEnterDurationMessage;
    }
    if (!(zone.ZoneLerpExitDuration() > 0.0f)) {
        return InvalidExitDurationMessage;
    }
    return nullptr;
}

void AccelerationZone::Simulate(double airplanePositionNormalized, float deltaTime) {
    const bool inside =
        _zonePart.x <= airplanePositionNormalized && airplanePositionNormalized <= _zonePart.y;
    if (inside) {
        // With a duration of 2, a step of 0.5 adds 0.25, so full influence takes four steps.
        _affectionNormalized += deltaTime / _lerpEnterDuration;
    } else {
        _affectionNormalized -= deltaTime / _lerpExitDuration;
    }
    // Without the clamp, a long stay would pile up influence and delay the fade after leaving.
    _affectionNormalized = Engine::Mathf::Clamp01(_affectionNormalized);
}

void AccelerationZone::AffectModifiers(MovementPhysicsModifiers& modifiers) {
    modifiers.AddToModifier_BaseSpeed(AirplaneBaseSpeedModifierDelta());
    modifiers.AddToModifier_MaxSpeed(AirplaneMaxSpeedModifierDelta());
    modifiers.AddToModifier_AccelerationForce(AirplaneAccelerationForceModifierDelta());
    modifiers.AddToModifier_DecelerationForce(AirplaneDecelerationForceModifierDelta());
}

bool AccelerationZone::IsSameZone(const AccelerationZoneSerializedTableConfig& zone) const {
    // Parts less than about 0.00001 apart match; durations and factors are not compared.
    const float dx = _zonePart.x - zone.TrackPart.x;
    const float dy = _zonePart.y - zone.TrackPart.y;
    return dx * dx + dy * dy < 1e-10f;
}

}  // namespace KalvoraGames::Zelvane
