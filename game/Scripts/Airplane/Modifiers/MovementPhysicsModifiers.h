#pragma once

#include <memory>

#include "game/Scripts/Airplane/Modifiers/IMovementPhysicsConfigModificator.h"
#include "game/Scripts/Airplane/Modifiers/Modifier.h"
#include "game/Scripts/Config/AirplanePhysConfig.h"
#include "game/Scripts/Config/MovementModifiersClampConfig.h"

namespace KalvoraGames::Zelvane {

// A plane's four movement multipliers (base speed, max speed, acceleration force,
// deceleration force) with their clamp ranges, and the speed and force formulas over the
// effective values. Effective values go through the modificator on every read.
// The rows must outlive this object.
class MovementPhysicsModifiers final {
public:
    MovementPhysicsModifiers(
        const ConfigTables::AirplanePhysConfig& config,
        const ConfigTables::MovementModifiersClampConfig& modifiersClampConfig,
        std::shared_ptr<IMovementPhysicsConfigModificator> movementPhysicsConfigModificator);

    float CalculatedBaseSpeed() const;
    float CalculatedMaxSpeed() const;
    float CalculatedAccelerationForce() const;
    float CalculatedDecelerationForce() const;

    // (speed - b) / (m - b) clamped to 0..1; 0 when b equals m.
    float GetCurrentSpeedNorm(float speed) const;
    // The target speed b + clamp01(accelerationInput) * (m - b).
    float GetTargetSpeedNorm(float accelerationInput) const;
    // The force scale times the row's acceleration or deceleration curve at speedNorm.
    float GetAcceleration(bool isAccelerating, float speedNorm) const;
    // abs((targetSpeed - currentSpeed) / (m - b)) * maxAcceleration. The caller must make
    // sure m differs from b.
    float GetScalarForce(float maxAcceleration, float targetSpeed, float currentSpeed) const;
    static float Linear(float value) { return value; }
    // GetCurrentSpeedNorm and GetScalarForce for given calculated base and max speeds.
    static float SpeedNorm(float speed, float baseSpeed, float maxSpeed);
    static float ScalarForce(float maxAcceleration, float targetSpeed, float currentSpeed, float baseSpeed,
                             float maxSpeed);

    void ResetModifiers();
    void AddToModifier_BaseSpeed(float value) { _baseSpeedModifier.Add(value); }
    void AddToModifier_MaxSpeed(float value) { _maxSpeedModifier.Add(value); }
    void AddToModifier_AccelerationForce(float value) { _accelerationForceModifier.Add(value); }
    void AddToModifier_DecelerationForce(float value) { _decelerationForceModifier.Add(value); }

    const Modifier& BaseSpeedModifier() const { return _baseSpeedModifier; }
    const Modifier& MaxSpeedModifier() const { return _maxSpeedModifier; }
    const Modifier& AccelerationForceModifier() const { return _accelerationForceModifier; }
    const Modifier& DecelerationForceModifier() const { return _decelerationForceModifier; }

private:
    Modifier _baseSpeedModifier;
    Modifier _maxSpeedModifier;
    Modifier _accelerationForceModifier;
    Modifier _decelerationForceModifier;
    // The row's curves, looked up once (a loaded row never changes; the values stay in place).
    const Engine::AnimationCurve* _accelerationCurve;
    const Engine::AnimationCurve* _decelerationCurve;
    const ConfigTables::MovementModifiersClampConfig* _modifiersClampConfig;
    std::shared_ptr<IMovementPhysicsConfigModificator> _movementPhysicsConfigModificator;
};

}  // namespace KalvoraGames::Zelvane
