#pragma once

#include <cstdint>
#include <string>

namespace KalvoraGames::Zelvane {

// The states of a level scene's state machine.
enum class EGameStateKey : std::uint8_t { None = 0, Lobby = 1, PreGame = 2, Game = 3, PostGame = 4 };

// The member's name; the number for a value that names no member.
std::string ToString(EGameStateKey key);

}  // namespace KalvoraGames::Zelvane
