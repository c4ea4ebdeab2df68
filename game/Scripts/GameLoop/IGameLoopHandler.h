#pragma once

namespace KalvoraGames::Zelvane {

// The handle of one game-loop subscription, handed back to the remove operation of the
// loop it was added to. Compared by identity.
class IGameLoopHandler {
public:
    virtual ~IGameLoopHandler() = default;
};

}  // namespace KalvoraGames::Zelvane
