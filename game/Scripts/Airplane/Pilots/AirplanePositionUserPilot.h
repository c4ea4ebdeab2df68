#pragma once

#include <memory>
#include <string>

#include "game/Scripts/Airplane/Modifiers/DefaultMovementModifiersAffector.h"
#include "game/Scripts/Airplane/Pilots/AirplanePilot.h"
#include "game/Scripts/Input/IAirplanePositionUserInput.h"

namespace KalvoraGames::Zelvane {

// The player's pilot: steers toward the place across the track that the finger chooses,
// with a yaw that is strong even for small differences and fades close to the target.
class AirplanePositionUserPilot : public AirplanePilot {
public:
    explicit AirplanePositionUserPilot(std::shared_ptr<IAirplanePositionUserInput> input);

    std::shared_ptr<IMovementModifiersAffector> MovementModifiersAffector() const override {
        return _movementModifiersAffector;
    }
    bool IsUser() const override { return true; }
    const std::string& DebugName() const override;
    std::shared_ptr<const KalvoraGames::Zelvane::BotConfig> BotConfig() const override { return nullptr; }
    // EaseOutCubic of the distance from the plane's place across the track (0..1) to the
    // input's, signed toward the target; 0 without input, or without a plane or track.
    float GetYaw() override;
    // The input's acceleration while it has input, else 0.
    float GetAcceleration() override;

protected:
    void OnDispose() override {}

private:
    std::shared_ptr<IAirplanePositionUserInput> _input;
    std::shared_ptr<DefaultMovementModifiersAffector> _movementModifiersAffector;
};

}  // namespace KalvoraGames::Zelvane
