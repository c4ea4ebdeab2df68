#include "game/Scripts/Airplane/Modifiers/DefaultMovementPhysicsConfigModificator.h"

#include "game/Scripts/Airplane/Modifiers/Modifier.h"

namespace KalvoraGames::Zelvane {

float DefaultMovementPhysicsConfigModificator::GetMaxHorizontalSpeedConfig() {
    return _config->MaxHorizontalSpeed();
}

float DefaultMovementPhysicsConfigModificator::GetHorizontalAccelerationForce() {
    return _config->AccelerationForce();
}

float DefaultMovementPhysicsConfigModificator::GetBaseSpeed(const Modifier& modifier) {
    return modifier.GetMultipliedValue(_config->BaseSpeed());
}

float DefaultMovementPhysicsConfigModificator::GetMaxSpeed(const Modifier& modifier) {
    return modifier.GetMultipliedValue(_config->MaxSpeed());
}

float DefaultMovementPhysicsConfigModificator::GetAccelerationForce(const Modifier& modifier) {
    return modifier.GetMultipliedValue(_config->AccelerationForce());
}

float DefaultMovementPhysicsConfigModificator::GetDecelerationForce(const Modifier& modifier) {
    return modifier.GetMultipliedValue(_config->DecelerationForce());
}

}  // namespace KalvoraGames::Zelvane
