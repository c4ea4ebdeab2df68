/*
 * Feeds the player plane's physics from the debug options, with the physics row as the fallback. A
 * getter first calls ReadOverride, then scales the result if it was given a modifier, and last
 * hands it to Publish, which stores it in a separate read-out option. Because overrides and
 * read-outs are different options, a scaled result does not feed back into the next read. The
 * getters therefore write to shared options even though they look like plain reads.
 */
#include "game/Scripts/Airplane/Modifiers/PlayerDebugMovementPhysicsConfigModificator.h"

#include "game/Scripts/Airplane/Modifiers/Modifier.h"

namespace KalvoraGames::Zelvane {

using Options = DebugPanelOptions;

// Row and options are held by address and not owned, so both must outlive this object.
PlayerDebugMovementPhysicsConfigModificator::PlayerDebugMovementPhysicsConfigModificator(
    const ConfigTables::AirplanePhysConfig& config)
    : _config(&config), _options(&DebugPanelOptions::CreateCurrent()) {}

float PlayerDebugMovementPhysicsConfigModificator::ReadOverride(Getter get, Setter set, float rowValue) {
    // A stored 0 is replaced by the row's value, say 25, while 0.02 is kept. Zero and negative
    // numbers thus cannot serve as overrides.
    if ((_options->*get)() <= ResetConfigThreshold) {
        (_options->*set)(rowValue);
    }
    // Read again after the possible write, so the caller gets what the options now hold.
    return (_options->*get)();
}

float PlayerDebugMovementPhysicsConfigModificator::Publish(Setter readOut, float value) {
    (_options->*readOut)(value);
    return value;
}

float PlayerDebugMovementPhysicsConfigModificator::GetMaxHorizontalSpeedConfig() {
    const float value =
        ReadOverride(&Options::PlayerMaxHorizontalSpeedConfig, &Options::SetPlayerMaxHorizontalSpeedConfig,
                     _config->MaxHorizontalSpeed());
    return Publish(&Options::SetPlayerMaxHorizontalSpeed, value);
}

float PlayerDebugMovementPhysicsConfigModificator::GetHorizontalAccelerationForce() {
    // The fallback is the row's HorizontalAccelerationForce, whereas the bots' modificator uses
    // AccelerationForce.
    const float value = ReadOverride(&Options::PlayerHorizontalAccelerationForceConfig,
                                     &Options::SetPlayerHorizontalAccelerationForceConfig,
                                     _config->HorizontalAccelerationForce());
    return Publish(&Options::SetPlayerHorizontalAccelerationForce, value);
}

void PlayerDebugMovementPhysicsConfigModificator::RegisterLayoutVelocity(
    const Engine::Vector3& rigidbodyVelocity) {
    // Only z, the axis along which traveled distance is measured, counts as speed; sideways motion
    // is left out.
    _options->SetPlayerSpeed(rigidbodyVelocity.z);
}

float PlayerDebugMovementPhysicsConfigModificator::GetBaseSpeed(const Modifier& modifier) {
    const float value = ReadOverride(&Options::PlayerConfigBaseSpeed, &Options::SetPlayerConfigBaseSpeed,
                                     _config->BaseSpeed());
    // An override of 20 with a multiplier of 1.5 publishes and returns 30, and the override stays
    // 20. Writing 30 back to the override would compound the multiplier on every read.
    return Publish(&Options::SetPlayerBaseSpeed, modifier.GetMultipliedValue(value));
}

float PlayerDebugMovementPhysicsConfigModificator::GetMaxSpeed(const Modifier& modifier) {
    const float value =
        ReadOverride(&Options::PlayerConfigMaxSpeed, &Options::SetPlayerConfigMaxSpeed, _config->MaxSpeed());
    return Publish(&Options::SetPlayerMaxSpeed, modifier.GetMultipliedValue(value));
}

float PlayerDebugMovementPhysicsConfigModificator::GetAccelerationForce(const Modifier& modifier) {
    const float value =
        ReadOverride(&Options::PlayerAccelerationForceConfig, &Options::SetPlayerAccelerationForceConfig,
                     _config->AccelerationForce());
    return Publish(&Options::SetPlayerAccelerationForce, modifier.GetMultipliedValue(value));
}

// Has its own override, so tuning the acceleration force leaves the deceleration force alone.
float PlayerDebugMovementPhysicsConfigModificator::GetDecelerationForce(const Modifier& modifier) {
    const float value =
        ReadOverride(&Options::PlayerDecelerationForceConfig, &Options::SetPlayerDecelerationForceConfig,
                     _config->DecelerationForce());
    return Publish(&Options::SetPlayerDecelerationForce, modifier.GetMultipliedValue(value));
}

}  // namespace KalvoraGames::Zelvane
