#pragma once

#include <cstdint>
#include <string>

namespace KalvoraGames::Zelvane {

// The level scene's virtual cameras by role.
enum class EVirtualCameraKey : std::uint8_t { None = 0, Lobby = 1, Game = 2, PostGame = 3, Death = 4 };

// The enumerator's name ("Game"); its number for a value without one.
std::string ToString(EVirtualCameraKey key);

}  // namespace KalvoraGames::Zelvane
