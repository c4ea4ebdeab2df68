/*
 * Turns a state key into text through a switch over its members, falling back to the number: a 9
 * cast to the enum gives "9".
 */
#include "game/Scripts/State/GameFSM/EGameStateKey.h"

namespace KalvoraGames::Zelvane {

std::string ToString(EGameStateKey key) {
    switch (key) {
        case EGameStateKey::None:
            return "None";
        case EGameStateKey::Lobby:
            return "Lobby";
        case EGameStateKey::PreGame:
            return "PreGame";
        case EGameStateKey::Game:
            return "Game";
        case EGameStateKey::PostGame:
            return "PostGame";
    }
    return std::to_string(static_cast<int>(key));
}

}  // namespace KalvoraGames::Zelvane
