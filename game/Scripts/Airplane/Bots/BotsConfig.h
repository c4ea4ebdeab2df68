#pragma once

#include <memory>
#include <vector>

#include "engine/Serialization/FieldVisitor.h"
#include "game/Scripts/Airplane/Bots/BotConfig.h"

namespace KalvoraGames::Zelvane {

// The bots of the game and the counts of one race. Authored as
//   {"BotsPerLevelCount": 3, "BotsPerLevelPoolCount": 10,
//    "Configs": [{"Type": "SimpleAiBotConfig", "AirplaneConfigId": {...}, ...}, ...]}
// where "Type" picks the kind of each entry ("BotConfig" when left out).
class BotsConfig {
public:
    // Bots in the race at once.
    int BotsPerLevelCount = 0;
    // How many bot configurations the race prepares to draw from; must be at least
    // BotsPerLevelCount.
    int BotsPerLevelPoolCount = 10;
    // The bots that exist. Shared: pilots and checkpoint snapshots keep their entry.
    std::vector<std::shared_ptr<BotConfig>> Configs;

    void Visit(Engine::FieldVisitor& v);
};

}  // namespace KalvoraGames::Zelvane
