#pragma once

#include "engine/Math/Vector2.h"
#include "game/Scripts/Airplane/Modifiers/IMovementModifiersAffector.h"
#include "game/Scripts/TrackZone/AccelerationZone/AccelerationZoneSerializedTableConfig.h"

namespace KalvoraGames::Zelvane {

// The influence of one acceleration zone on one plane: rises toward 1 over the enter
// duration while the plane is inside the zone, falls toward 0 over the exit duration
// after it left, and adds influence x factor to each of the four multipliers.
class AccelerationZone final : public IMovementModifiersAffector {
public:
    static constexpr const char* InvalidEnterDurationMessage =
        "lerpEnterDuration passed has invalid value of zero or is negative!";
    static constexpr const char* InvalidExitDurationMessage =
        "lerpExitDuration passed has invalid value of zero or is negative!";

    // Takes the zone's part and effective values. Raises GameException with one of the
    // two messages above when a duration is 0 or less (the enter duration is checked first).
    explicit AccelerationZone(const AccelerationZoneSerializedTableConfig& zone);

    // The message the constructor would raise for the zone, or nullptr when it is valid.
    static const char* FindInvalidDuration(const AccelerationZoneSerializedTableConfig& zone);

    // Inside when start <= progress <= end (inclusive).
    void Simulate(double airplanePositionNormalized, float deltaTime);
    void AffectModifiers(MovementPhysicsModifiers& modifiers) override;
    // The squared distance between the parts is below 1e-10.
    bool IsSameZone(const AccelerationZoneSerializedTableConfig& zone) const;

    float AffectionNormalized() const { return _affectionNormalized; }
    const Engine::Vector2& ZonePart() const { return _zonePart; }
    float AirplaneBaseSpeedModifierDelta() const { return _affectionNormalized * _baseSpeedFactor; }
    float AirplaneMaxSpeedModifierDelta() const { return _affectionNormalized * _maxSpeedFactor; }
    float AirplaneAccelerationForceModifierDelta() const {
        return _affectionNormalized * _accelerationFactor;
    }
    float AirplaneDecelerationForceModifierDelta() const {
        return _affectionNormalized * _decelerationFactor;
    }

private:
    float _affectionNormalized = 0.0f;
    Engine::Vector2 _zonePart;
    float _lerpEnterDuration;
    float _lerpExitDuration;
    float _baseSpeedFactor;
    float _maxSpeedFactor;
    float _accelerationFactor;
    float _decelerationFactor;
};

}  // namespace KalvoraGames::Zelvane
