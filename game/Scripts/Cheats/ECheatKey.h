#pragma once

namespace KalvoraGames::Zelvane {

// The editor's cheat keys.
enum class ECheatKey { Q, W, E, R };

}  // namespace KalvoraGames::Zelvane
