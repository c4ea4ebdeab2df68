#pragma once

#include <cstdint>
#include <string>

#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"

namespace KalvoraGames::Zelvane {

// A code-driven animation of one obstacle's pose.
class IAnimatedComponentController : public virtual KalvoraGames::IDisposable {
public:
    enum class EState : std::int32_t { NotInited = 0, Inited = 1, Playing = 2, Paused = 3, Disposed = 4 };

    virtual EState State() const = 0;
    // Advances by the time step (seconds) while playing.
    virtual void Simulate(float deltaTime) = 0;
};

// The state's name ("Playing"), or its number when it has none.
std::string ToString(IAnimatedComponentController::EState state);

}  // namespace KalvoraGames::Zelvane
