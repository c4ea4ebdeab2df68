#pragma once

#include "game/Scripts/GameLoop/IGameLoopHandler.h"
#include "game/Scripts/GameLoop/IGameLoopService.h"

namespace KalvoraGames::Zelvane {

// One subscription: the slot it belongs to and the work to run.
class GameLoopHandler final : public IGameLoopHandler {
public:
    GameLoopHandler(IGameLoopService::EOrderName orderName, IGameLoopService::Action action)
        : OrderName(orderName), Action(std::move(action)) {}

    const IGameLoopService::EOrderName OrderName;
    const IGameLoopService::Action Action;
};

}  // namespace KalvoraGames::Zelvane
