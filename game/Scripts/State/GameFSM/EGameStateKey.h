#pragma once

#include <cstdint>

namespace KalvoraGames::Zelvane {

// The states of a level scene's state machine.
enum class EGameStateKey : std::uint8_t { None = 0, Lobby = 1, PreGame = 2, Game = 3, PostGame = 4 };

}  // namespace KalvoraGames::Zelvane
