#pragma once

#include "game/Scripts/Airplane/Modifiers/IMovementPhysicsConfigModificator.h"
#include "game/Scripts/Config/AirplanePhysConfig.h"

namespace KalvoraGames::Zelvane {

// The bots' modificator: row values times the clamped multipliers. The sideways force is
// the row's forward AccelerationForce (HorizontalAccelerationForce plays no part for bots).
// The row must outlive the modificator (rows live as long as the loaded database).
class DefaultMovementPhysicsConfigModificator final : public IMovementPhysicsConfigModificator {
public:
    explicit DefaultMovementPhysicsConfigModificator(const ConfigTables::AirplanePhysConfig& config)
        : _maxHorizontalSpeed(config.MaxHorizontalSpeed()),
          _baseSpeed(config.BaseSpeed()),
          _maxSpeed(config.MaxSpeed()),
          _accelerationForce(config.AccelerationForce()),
          _decelerationForce(config.DecelerationForce()) {}

    float GetMaxHorizontalSpeedConfig() override;
    float GetHorizontalAccelerationForce() override;
    void RegisterLayoutVelocity(const Engine::Vector3& rigidbodyVelocity) override {
        static_cast<void>(rigidbodyVelocity);
    }
    float GetBaseSpeed(const Modifier& modifier) override;
    float GetMaxSpeed(const Modifier& modifier) override;
    float GetAccelerationForce(const Modifier& modifier) override;
    float GetDecelerationForce(const Modifier& modifier) override;

private:
    // The row's values, read once: a loaded row never changes, and every plane asks for
    // them several times a step.
    float _maxHorizontalSpeed;
    float _baseSpeed;
    float _maxSpeed;
    float _accelerationForce;
    float _decelerationForce;
};

}  // namespace KalvoraGames::Zelvane
