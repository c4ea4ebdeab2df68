#pragma once

#include <string_view>

namespace KalvoraGames::Zelvane {

// The index of one of the game loop service's three loops.
enum class EGameLoopMoment { Update = 0, FixedUpdate = 1, LateUpdate = 2 };

std::string_view ToString(EGameLoopMoment moment);

}  // namespace KalvoraGames::Zelvane
