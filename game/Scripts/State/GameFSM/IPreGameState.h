#pragma once

#include "game/Scripts/State/GameFSM/IGameState.h"

namespace KalvoraGames::Zelvane {

// The state a level scene passes through before its lobby (key PreGame).
class IPreGameState : public IGameState {};

}  // namespace KalvoraGames::Zelvane
