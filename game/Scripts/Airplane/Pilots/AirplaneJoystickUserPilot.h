/*
 * Lets a joystick steer a plane through the common pilot interface, reading the input afresh on
 * each request and keeping no steering state.
 */
#pragma once

#include <memory>
#include <string>

#include "game/Scripts/Airplane/Modifiers/DefaultMovementModifiersAffector.h"
#include "game/Scripts/Airplane/Pilots/AirplanePilot.h"
#include "game/Scripts/Input/IAirplaneJoystickUserInput.h"

namespace KalvoraGames::Zelvane {

// A user pilot that passes the joystick input's yaw and acceleration through.
class AirplaneJoystickUserPilot final : public AirplanePilot {
public:
    // A null input is accepted; the plane then gets no steering.
    explicit AirplaneJoystickUserPilot(std::shared_ptr<IAirplaneJoystickUserInput> input)
        : _input(std::move(input)),
          _movementModifiersAffector(std::make_shared<DefaultMovementModifiersAffector>()) {}

    std::shared_ptr<IMovementModifiersAffector> MovementModifiersAffector() const override {
        return _movementModifiersAffector;
    }
    bool IsUser() const override { return true; }
    const std::string& DebugName() const override {
        // Static because the caller receives a reference.
        static const std::string kName = "UserJoystickPilot";
        return kName;
    }
    // Null because a user pilot has no bot configuration to save.
    std::shared_ptr<const KalvoraGames::Zelvane::BotConfig> BotConfig() const override { return nullptr; }
    // Zero while there is no input, so the last yaw is not held after release.
    float GetYaw() override { return _input != nullptr && _input->HasInput() ? _input->GetYaw() : 0.0f; }
    float GetAcceleration() override {
        return _input != nullptr && _input->HasInput() ? _input->GetAcceleration() : 0.0f;
    }

protected:
    // The input stays referenced until the pilot itself is destroyed.
    void OnDispose() override {}

private:
    std::shared_ptr<IAirplaneJoystickUserInput> _input;
    std::shared_ptr<DefaultMovementModifiersAffector> _movementModifiersAffector;
};

}  // namespace KalvoraGames::Zelvane
