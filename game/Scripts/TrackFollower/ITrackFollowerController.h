#pragma once

#include <cstdint>
#include <string>

#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"

namespace KalvoraGames::Zelvane {

// Moves one obstacle's pose along a spline.
class ITrackFollowerController : public virtual KalvoraGames::IDisposable {
public:
    enum class EState : std::int32_t {
        NotInited = 0,
        Inited = 1,
        Playing = 2,
        Paused = 3,
        Finished = 4,
        Disposed = 5
    };

    virtual EState State() const = 0;
};

// The state's name ("Finished"), or its number when it has none.
std::string ToString(ITrackFollowerController::EState state);

}  // namespace KalvoraGames::Zelvane
