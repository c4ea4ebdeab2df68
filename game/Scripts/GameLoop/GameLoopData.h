#pragma once

#include <memory>

#include "game/Scripts/GameLoop/GameLoopHandler.h"

namespace KalvoraGames::Zelvane {

// One entry of a loop: the handler and the order of its slot.
struct GameLoopData {
    int Order = 0;
    std::shared_ptr<GameLoopHandler> Handler;
};

}  // namespace KalvoraGames::Zelvane
