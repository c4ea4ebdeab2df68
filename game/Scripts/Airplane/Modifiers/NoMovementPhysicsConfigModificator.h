/*
 * Hands out a physics row's values through the modificator interface and ignores the modifiers
 * passed in. Each getter reads the row through a stored pointer at the call instead of keeping
 * copies.
 */
#pragma once

#include "game/Scripts/Airplane/Modifiers/IMovementPhysicsConfigModificator.h"
#include "game/Scripts/Config/AirplanePhysConfig.h"

namespace KalvoraGames::Zelvane {

// The raw row values: multipliers and zones have no effect. Not used by the race.
class NoMovementPhysicsConfigModificator final : public IMovementPhysicsConfigModificator {
public:
    // Only the row's address is kept, so the row must outlive this object.
    explicit NoMovementPhysicsConfigModificator(const ConfigTables::AirplanePhysConfig& config)
        : _config(&config) {}

    float GetMaxHorizontalSpeedConfig() override { return _config->MaxHorizontalSpeed(); }
    // The sideways force is the row's forward AccelerationForce, the same choice as in
    // DefaultMovementPhysicsConfigModificator.
    float GetHorizontalAccelerationForce() override { return _config->AccelerationForce(); }
    void RegisterLayoutVelocity(const Engine::Vector3& rigidbodyVelocity) override {
        static_cast<void>(rigidbodyVelocity);
    }
    float GetBaseSpeed(const Modifier& modifier) override {
        static_cast<void>(modifier);
        // A modifier of 1.5 still gives the plain base speed, and its clamp range is not consulted
        // either.
        return _config->BaseSpeed();
    }
    float GetMaxSpeed(const Modifier& modifier) override {
        static_cast<void>(modifier);
        return _config->MaxSpeed();
    }
    float GetAccelerationForce(const Modifier& modifier) override {
        static_cast<void>(modifier);
        return _config->AccelerationForce();
    }
    float GetDecelerationForce(const Modifier& modifier) override {
        static_cast<void>(modifier);
        return _config->DecelerationForce();
    }

private:
    const ConfigTables::AirplanePhysConfig* _config;
};

}  // namespace KalvoraGames::Zelvane
