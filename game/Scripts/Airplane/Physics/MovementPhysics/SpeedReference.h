#pragma once

#include "game/Scripts/Airplane/Physics/MovementPhysics/ISpeedReference.h"

namespace KalvoraGames::Zelvane {

// A plane's speed record: written by its movement body (MaxSpeed, BaseSpeed, LinearSpeed)
// and its obstacle body (WorldSpeedDirection), read by camera, sound and views. Shared
// through std::shared_ptr.
class SpeedReference final : public ISpeedReference {
public:
    float MaxSpeed() const override { return _maxSpeed; }
    float BaseSpeed() const override { return _baseSpeed; }
    const Utilities::PreviousCurrent<float>& LinearSpeed() const override { return _linearSpeed; }
    const Utilities::PreviousCurrent<Engine::Vector3>& WorldSpeedDirection() const override {
        return _worldSpeedDirection;
    }

    void SetMaxSpeed(float value) { _maxSpeed = value; }
    void SetBaseSpeed(float value) { _baseSpeed = value; }
    Utilities::PreviousCurrent<float>& LinearSpeed() { return _linearSpeed; }
    Utilities::PreviousCurrent<Engine::Vector3>& WorldSpeedDirection() { return _worldSpeedDirection; }

private:
    float _maxSpeed = 0.0f;
    float _baseSpeed = 0.0f;
    Utilities::PreviousCurrent<float> _linearSpeed;
    Utilities::PreviousCurrent<Engine::Vector3> _worldSpeedDirection;
};

}  // namespace KalvoraGames::Zelvane
