#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/Scripts/Airplane/Bots/BotConfig.h"
#include "game/Scripts/Airplane/Modifiers/DefaultMovementModifiersAffector.h"
#include "game/Scripts/Airplane/Pilots/AirplanePilot.h"

namespace KalvoraGames::Zelvane {

// The plain bot: yaw and acceleration follow one-dimensional Perlin noise over the
// wall-clock time since the pilot was made (so they keep moving while the game is paused),
// mapped into the configuration's ranges. Seeds and speeds are drawn from Engine::Random.
class PerlinNoiseBotPilot : public AirplanePilot {
public:
    // A null configuration flies with BotConfig's default ranges.
    PerlinNoiseBotPilot(std::shared_ptr<const KalvoraGames::Zelvane::BotConfig> config, int id);

    std::shared_ptr<IMovementModifiersAffector> MovementModifiersAffector() const override {
        return _movementModifiersAffector;
    }
    bool IsUser() const override { return false; }
    // "BotPilot <number>".
    const std::string& DebugName() const override { return _debugName; }
    std::shared_ptr<const KalvoraGames::Zelvane::BotConfig> BotConfig() const override { return _config; }
    float GetYaw() override;
    float GetAcceleration() override;

    // Wall-clock seconds since creation times factor, plus seed.
    double GetNoiseInput(double seed, double factor) const;

protected:
    void OnDispose() override {}

private:
    const KalvoraGames::Zelvane::BotConfig& Ranges() const;

    std::shared_ptr<const KalvoraGames::Zelvane::BotConfig> _config;
    // Wall clock at construction, milliseconds.
    std::int64_t _creationTime;
    double _yawSeed;
    double _accelSeed;
    double _yawNoiseFactor;
    double _accelNoiseFactor;
    int _id;
    std::shared_ptr<DefaultMovementModifiersAffector> _movementModifiersAffector;
    std::string _debugName;
};

}  // namespace KalvoraGames::Zelvane
