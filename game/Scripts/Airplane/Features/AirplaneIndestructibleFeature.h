#pragma once

#include <memory>

#include "engine/DI/Deps.h"
#include "game/Scripts/Airplane/Features/IAirplaneIndestructibleFeature.h"
#include "game/Scripts/Airplane/IAirplaneService.h"
#include "game/Scripts/Cheats/ICheatConfig.h"

namespace KalvoraGames::Zelvane::Death {

// The indestructibility rule, read once at construction from the first row of
// BotIndestructibleFeatureConfig: while the rule is active and a player plane is in the race,
// a bot is indestructible unless it has travelled more than Offset further than the player,
// and the player is indestructible only through the cheat. An inactive rule, or no player
// plane, makes every plane destructible.
//
// An empty table is reported as an error and leaves the rule inactive.
class AirplaneIndestructibleFeature final : public IAirplaneIndestructibleFeature {
public:
    using Inject = Engine::DI::Deps<IAirplaneService, ICheatConfig>;

    AirplaneIndestructibleFeature(std::shared_ptr<IAirplaneService> airplaneService,
                                  std::shared_ptr<ICheatConfig> cheatConfig);

    bool IsIndestructible(const IAirplaneLogic& airplaneLogic) const override;

    bool IsActive() const noexcept { return _isActive; }
    // Track length units.
    float Offset() const noexcept { return _offset; }

private:
    static float TraveledDistance(const IAirplaneLogic& airplaneLogic);

    std::shared_ptr<IAirplaneService> _airplaneService;
    std::shared_ptr<ICheatConfig> _cheatConfig;
    bool _isActive = false;
    float _offset = 0.0f;
};

}  // namespace KalvoraGames::Zelvane::Death
