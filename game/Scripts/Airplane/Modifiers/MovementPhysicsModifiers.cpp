/*
 * Turns a plane's four multipliers and its row's curves into speeds and forces. Shares are added
 * to the modifiers after ResetModifiers; each Calculated method then passes one modifier to the
 * modificator, which decides how it changes the row value. The norm and force formulas start from
 * those results, so they follow the multipliers as they stand at the call. The static forms take
 * base and max speed as arguments, which lets a caller read the two once and reuse them.
 */
#include "game/Scripts/Airplane/Modifiers/MovementPhysicsModifiers.h"

#include <cmath>

#include "engine/Math/Mathf.h"

namespace KalvoraGames::Zelvane {

// In each clamp range x is the lower bound and y the upper one.
MovementPhysicsModifiers::MovementPhysicsModifiers(
    const ConfigTables::AirplanePhysConfig& config,
    const ConfigTables::MovementModifiersClampConfig& modifiersClampConfig,
    std::shared_ptr<IMovementPhysicsConfigModificator> movementPhysicsConfigModificator)
    : _baseSpeedModifier(modifiersClampConfig.BaseSpeedMultiplierRange().x,
                         modifiersClampConfig.BaseSpeedMultiplierRange().y),
      _maxSpeedModifier(modifiersClampConfig.MaxSpeedMultiplierRange().x,
                        modifiersClampConfig.MaxSpeedMultiplierRange().y),
      _accelerationForceModifier(modifiersClampConfig.AccelerationMultiplierRange().x,
                                 modifiersClampConfig.AccelerationMultiplierRange().y),
      _decelerationForceModifier(modifiersClampConfig.DecelerationMultiplierRange().x,
                                 modifiersClampConfig.DecelerationMultiplierRange().y),
      _accelerationCurve(&config.AccelerationCurve()),
      _decelerationCurve(&config.DecelerationCurve()),
      _modifiersClampConfig(&modifiersClampConfig),
      _movementPhysicsConfigModificator(std::move(movementPhysicsConfigModificator)) {}

float MovementPhysicsModifiers::CalculatedBaseSpeed() const {
    // The modificator must not be null: it is dereferenced without a test here and in the three
    // methods below.
    return _movementPhysicsConfigModificator->GetBaseSpeed(_baseSpeedModifier);
}

float MovementPhysicsModifiers::CalculatedMaxSpeed() const {
    return _movementPhysicsConfigModificator->GetMaxSpeed(_maxSpeedModifier);
}

float MovementPhysicsModifiers::CalculatedAccelerationForce() const {
    return _movementPhysicsConfigModificator->GetAccelerationForce(_accelerationForceModifier);
}

float MovementPhysicsModifiers::CalculatedDecelerationForce() const {
    return _movementPhysicsConfigModificator->GetDecelerationForce(_decelerationForceModifier);
}

float MovementPhysicsModifiers::GetCurrentSpeedNorm(float speed) const {
    return SpeedNorm(speed, CalculatedBaseSpeed(), CalculatedMaxSpeed());
}

float MovementPhysicsModifiers::SpeedNorm(float speed, float baseSpeed, float maxSpeed) {
    // Equal speeds would divide by zero. Otherwise, with base 20 and max 60, a speed of 30 gives
    // 0.25, 10 gives 0 and 70 gives 1.
    if (baseSpeed == maxSpeed) {
        return 0.0f;
    }
    return Engine::Mathf::Clamp01((speed - baseSpeed) / (maxSpeed - baseSpeed));
}

float MovementPhysicsModifiers::GetTargetSpeedNorm(float accelerationInput) const {
    // Each speed is read once, as every read is a virtual call that may have side effects. The
    // result is a speed and not a 0..1 share: base 20, max 60 and an input of 0.5 give 40.
    const float b = CalculatedBaseSpeed();
    const float m = CalculatedMaxSpeed();
    return b + Engine::Mathf::Clamp01(accelerationInput) * (m - b);
}

float MovementPhysicsModifiers::GetAcceleration(bool isAccelerating, float speedNorm) const {
    // The flag picks force and curve together. A force of 10 with a curve value of 0.5 at
    // speedNorm gives 5.
    if (isAccelerating) {
        return CalculatedAccelerationForce() * _accelerationCurve->Evaluate(speedNorm);
    }
    return CalculatedDecelerationForce() * _decelerationCurve->Evaluate(speedNorm);
}

float MovementPhysicsModifiers::GetScalarForce(float maxAcceleration, float targetSpeed,
                                               float currentSpeed) const {
    return ScalarForce(maxAcceleration, targetSpeed, currentSpeed, CalculatedBaseSpeed(),
                       CalculatedMaxSpeed());
}

float MovementPhysicsModifiers::ScalarForce(float maxAcceleration, float targetSpeed, float currentSpeed,
                                            float baseSpeed, float maxSpeed) {
    // The absolute value drops the direction, so the caller has to apply the sign. With base 20,
    // max 60 and a maximum of 8, going from 30 to 40 gives 10 / 40 * 8 = 2. The ratio is not
    // capped at 1: going from 100 to 40 gives 12.
    return std::abs((targetSpeed - currentSpeed) / (maxSpeed - baseSpeed)) * maxAcceleration;
}

void MovementPhysicsModifiers::ResetModifiers() {
    // Has to run before a step's shares are added, or they pile up: adding 0.1 in two steps
    // without a reset leaves 1.2 instead of 1.1.
    _baseSpeedModifier.Reset();
    _maxSpeedModifier.Reset();
    _accelerationForceModifier.Reset();
    _decelerationForceModifier.Reset();
}

}  // namespace KalvoraGames::Zelvane
