#pragma once

#include <vector>

#include "game/Scripts/GameLoop/IGameLoopService.h"

namespace KalvoraGames::Zelvane {

// The order list the level composition gives the game loop: physics, logic, game state,
// views, every slot taking one subscriber per loop.
class GameLoopOrderList {
public:
    static std::vector<IGameLoopService::OrderArgs> CreateLevelOrder();
    // Logs "Unused order name:{0}! Hasn't added to orderArgs!" for every slot name other
    // than NotExisting that the list lacks; returns how many were missing.
    static int CheckAllOrderNamesUsed(const std::vector<IGameLoopService::OrderArgs>& orderArgs);
};

}  // namespace KalvoraGames::Zelvane
