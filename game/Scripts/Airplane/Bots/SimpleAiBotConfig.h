#pragma once

#include "engine/Math/Vector2.h"
#include "engine/Motion/AnimationCurve.h"
#include "game/Scripts/Airplane/Bots/BotConfig.h"

namespace KalvoraGames::Zelvane {

// The rubber-band bot: besides the inputs of BotConfig, the curves and rates of its three
// weights (player proximity, track progress, random noise).
class SimpleAiBotConfig final : public BotConfig {
public:
    // Offsets to the player mapped onto the proximity curve's input.
    Engine::Vector2 PlayerOffsetNormalizer;
    // W1 target from the normalised offset.
    Engine::AnimationCurve PlayerProximityWeightCurve;
    // How fast W1 may change, per second.
    float PlayerProximityWeightChangeRate = 0.0f;
    // W2 target from the bot's track progress 0..1.
    Engine::AnimationCurve TrackProgressWeightCurve;
    // How fast W2 may change, per second.
    float TrackProgressWeightChangeRate = 0.0f;
    // Range of the random W3.
    Engine::Vector2 RandomNoiseWeightLimits;
    // Seconds between redraws of W3.
    float RandomNoiseWeightChangeDelay = 0.0f;

    const char* KindName() const override { return "SimpleAiBotConfig"; }
    void Visit(Engine::FieldVisitor& v) override;
};

}  // namespace KalvoraGames::Zelvane
