#pragma once

#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"
#include "game/Scripts/Airplane/EAirplaneSoundControllerState.h"

namespace KalvoraGames::Zelvane {

// A plane's engine sound.
class IAirplaneSoundController : public virtual KalvoraGames::IDisposable {
public:
    virtual EAirplaneSoundControllerState State() const = 0;
    // Per frame, with the frame's time step in seconds.
    virtual void HandleOnUpdate(float deltaTime) = 0;
    virtual void PlayHit() = 0;
    virtual void PlayDestroy() = 0;
};

}  // namespace KalvoraGames::Zelvane
