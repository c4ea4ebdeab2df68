#pragma once

#include "game/Scripts/State/GameFSM/IGameState.h"

namespace KalvoraGames::Zelvane {

// The lobby (key Lobby).
class ILobbyGameState : public IGameState {};

}  // namespace KalvoraGames::Zelvane
