/*
 * Adds the weight curves, rates and limits to the base bot fields; the base visit runs first on
 * the same visitor, so both sets sit side by side in one object.
 */
#include "game/Scripts/Airplane/Bots/SimpleAiBotConfig.h"

namespace KalvoraGames::Zelvane {

void SimpleAiBotConfig::Visit(Engine::FieldVisitor& v) {
    BotConfig::Visit(v);
    v("PlayerOffsetNormalizer", PlayerOffsetNormalizer);
    v("PlayerProximityWeightCurve", PlayerProximityWeightCurve);
    v("PlayerProximityWeightChangeRate", PlayerProximityWeightChangeRate);
    v("TrackProgressWeightCurve", TrackProgressWeightCurve);
    v("TrackProgressWeightChangeRate", TrackProgressWeightChangeRate);
    v("RandomNoiseWeightLimits", RandomNoiseWeightLimits);
    v("RandomNoiseWeightChangeDelay", RandomNoiseWeightChangeDelay);
}

}  // namespace KalvoraGames::Zelvane
