#pragma once

#include "game/Scripts/State/GameFSM/IGameState.h"

namespace KalvoraGames::Zelvane {

// The race state (key Game).
class IGameplayGameState : public IGameState {};

}  // namespace KalvoraGames::Zelvane
