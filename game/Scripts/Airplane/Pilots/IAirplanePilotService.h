#pragma once

#include <memory>
#include <vector>

#include "game/Scripts/Airplane/Bots/BotConfig.h"
#include "game/Scripts/Airplane/IAirplanePilot.h"
#include "game/Scripts/Input/IAirplanePositionUserInput.h"

namespace KalvoraGames::Zelvane {

// Creates the race's pilots, runs their per-step work and hands out bot configurations.
class IAirplanePilotService {
public:
    virtual ~IAirplanePilotService() = default;

    // The bots that exist (BotsConfig::Configs).
    virtual const std::vector<std::shared_ptr<BotConfig>>& BotConfigs() const = 0;
    // A uniformly drawn entry of BotConfigs. Throws GameException when there is none.
    virtual std::shared_ptr<const BotConfig> GetRandomBotConfig() const = 0;
    // A rubber-band pilot for a SimpleAiBotConfig, a Perlin-noise pilot for any other
    // configuration (none included); numbered 1, 2, 3 ... and registered.
    virtual std::shared_ptr<IAirplanePilot> CreatePilot(std::shared_ptr<const BotConfig> config) = 0;
    // The player's pilot over the input, registered.
    virtual std::shared_ptr<IAirplanePilot> CreatePilot(
        std::shared_ptr<IAirplanePositionUserInput> positionUserInput) = 0;
    // Unregisters (silently when absent) and disposes the pilot.
    virtual void DisposePilot(const std::shared_ptr<IAirplanePilot>& pilot) = 0;
    virtual void DisposeAllPilots() = 0;
    // Bots in the race at once, at most GetBotsCachedCount.
    virtual int GetBotsPerLevelCount() const = 0;
    // Bot configurations the race prepares to draw from.
    virtual int GetBotsCachedCount() const = 0;
};

}  // namespace KalvoraGames::Zelvane
