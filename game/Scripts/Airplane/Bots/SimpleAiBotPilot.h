#pragma once

#include <memory>
#include <string>

#include "game/Scripts/Airplane/Bots/SimpleAiBotConfig.h"
#include "game/Scripts/Airplane/Modifiers/IMovementModifiersAffector.h"
#include "game/Scripts/Airplane/Pilots/AirplanePilot.h"

namespace KalvoraGames::Zelvane {

// The rubber-band bot: noise-driven inputs like the plain bot, but over simulated time, and
// its own max-speed multiplier scaled every fixed step by three weights: W1 from its lead
// over the user's plane, W2 from its track progress, W3 a random value redrawn at
// intervals (W3 also sets how fast the acceleration noise runs). It is its own movement
// modifiers affector, so it must be owned by a shared_ptr (the pilot service makes it so).
class SimpleAiBotPilot : public AirplanePilot,
                         public IMovementModifiersAffector,
                         public std::enable_shared_from_this<SimpleAiBotPilot> {
public:
    struct Weights {
        float W1Proximity = 1.0f;
        float W2Finishing = 1.0f;
        float W3Noise = 1.0f;

        static constexpr Weights One() { return {1.0f, 1.0f, 1.0f}; }
        // What the weights add to the max-speed multiplier.
        float ToMultiplyFactor() const { return W1Proximity * W2Finishing * W3Noise - 1.0f; }
    };

    SimpleAiBotPilot(std::shared_ptr<const SimpleAiBotConfig> config, int id);

    // This pilot itself; null when it is not owned by a shared_ptr.
    std::shared_ptr<IMovementModifiersAffector> MovementModifiersAffector() const override;
    bool IsUser() const override { return false; }
    // "SimpleAiBotPilot <number>".
    const std::string& DebugName() const override { return _debugName; }
    std::shared_ptr<const KalvoraGames::Zelvane::BotConfig> BotConfig() const override { return _config; }
    float GetYaw() override;
    float GetAcceleration() override;
    // Moves the weights toward their targets and advances the pilot's simulated time.
    void Update(float deltaTime) override { UpdateCurrentWeights(deltaTime); }
    // Adds W1 x W2 x W3 - 1 to the max-speed multiplier.
    void AffectModifiers(MovementPhysicsModifiers& modifiers) override;

    // (1, 1, 1) while the race has no user plane (the offset and the W3 timer are then
    // left alone); else the curves' values for the lead and the progress, and W3 redrawn
    // when its timer passed the delay.
    Weights CalculateTargetWeights();
    void UpdateCurrentWeights(float deltaTime);
    double GetNoiseInput(double seed, double factor) const { return _totalElapsedTime * factor + seed; }

    const Weights& CurrentWeights() const { return _currentWeights; }
    float PlayerOffset() const { return _playerOffset; }
    double TotalElapsedTime() const { return _totalElapsedTime; }

    static float ClampMin(float value, float min) { return value < min ? min : value; }
    static float ClampMax(float value, float max) { return value > max ? max : value; }

protected:
    void OnDispose() override {}

private:
    std::shared_ptr<const SimpleAiBotConfig> _config;
    double _yawSeed;
    double _yawNoiseFactor;
    double _accelerationSeed;
    int _id;
    // Own movement z minus the user's, units; positive while ahead.
    float _playerOffset = 0.0f;
    Weights _currentWeights = Weights::One();
    // Simulated seconds since creation.
    double _totalElapsedTime = 0.0;
    // Seconds since W3 was last redrawn.
    float _w3NoiseLastUpdateTime = 0.0f;
    std::string _debugName;
};

}  // namespace KalvoraGames::Zelvane
