/*
 * Scales the row values cached by the constructor with the modifier passed in, which clamps its
 * own multiplier first. The two sideways getters take no modifier and return their cached values
 * unscaled.
 */
#include "game/Scripts/Airplane/Modifiers/DefaultMovementPhysicsConfigModificator.h"

#include "game/Scripts/Airplane/Modifiers/Modifier.h"

namespace KalvoraGames::Zelvane {

float DefaultMovementPhysicsConfigModificator::GetMaxHorizontalSpeedConfig() {
    return _maxHorizontalSpeed;
}

float DefaultMovementPhysicsConfigModificator::GetHorizontalAccelerationForce() {
    return _accelerationForce;
}

float DefaultMovementPhysicsConfigModificator::GetBaseSpeed(const Modifier& modifier) {
    // With a base speed of 20 and a multiplier of 1.5 limited to 1.2, the result is 24.
    return modifier.GetMultipliedValue(_baseSpeed);
}

float DefaultMovementPhysicsConfigModificator::GetMaxSpeed(const Modifier& modifier) {
    return modifier.GetMultipliedValue(_maxSpeed);
}

float DefaultMovementPhysicsConfigModificator::GetAccelerationForce(const Modifier& modifier) {
    return modifier.GetMultipliedValue(_accelerationForce);
}

float DefaultMovementPhysicsConfigModificator::GetDecelerationForce(const Modifier& modifier) {
    return modifier.GetMultipliedValue(_decelerationForce);
}

}  // namespace KalvoraGames::Zelvane
