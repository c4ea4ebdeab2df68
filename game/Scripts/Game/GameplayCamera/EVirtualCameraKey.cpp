/*
 * Turns a camera key into readable text, falling back to its number.
 */
#include "game/Scripts/Game/GameplayCamera/EVirtualCameraKey.h"

namespace KalvoraGames::Zelvane {

std::string ToString(EVirtualCameraKey key) {
    switch (key) {
        case EVirtualCameraKey::None:
            return "None";
        case EVirtualCameraKey::Lobby:
            return "Lobby";
        case EVirtualCameraKey::Game:
            return "Game";
        case EVirtualCameraKey::PostGame:
            return "PostGame";
        case EVirtualCameraKey::Death:
            return "Death";
    }
    // Reached only by a value cast from outside the enumerators: 9 gives "9".
    return std::to_string(static_cast<int>(key));
}

}  // namespace KalvoraGames::Zelvane
