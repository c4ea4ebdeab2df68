#pragma once

#include <memory>

#include "game/Scripts/Airplane/Bots/BotConfig.h"

namespace KalvoraGames::Zelvane {

// What rebuilds a pilot: a user pilot, or a bot pilot for its configuration.
struct PilotSaveData {
    bool IsUser = false;
    // The bot's configuration; null for a user pilot.
    std::shared_ptr<const KalvoraGames::Zelvane::BotConfig> BotConfig;

    PilotSaveData() = default;
    PilotSaveData(bool isUser, std::shared_ptr<const KalvoraGames::Zelvane::BotConfig> botConfig)
        : IsUser(isUser), BotConfig(std::move(botConfig)) {}
};

}  // namespace KalvoraGames::Zelvane
