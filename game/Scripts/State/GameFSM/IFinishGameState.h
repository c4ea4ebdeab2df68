#pragma once

#include "game/Scripts/State/GameFSM/IGameState.h"

namespace KalvoraGames::Zelvane {

// The state after the player's finish (key PostGame).
class IFinishGameState : public IGameState {};

}  // namespace KalvoraGames::Zelvane
