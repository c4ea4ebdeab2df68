#pragma once

#include <memory>

#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"
#include "game/Scripts/Airplane/IGameplayCameraTarget.h"

namespace KalvoraGames::Zelvane {

// The race's chase camera.
class IGameplayCameraController : public virtual KalvoraGames::IDisposable {
public:
    virtual std::shared_ptr<IGameplayCameraTarget> CameraTarget() const = 0;
    // Also runs one step at once (time step 0), so the camera jumps to the new target.
    virtual void SetCameraTarget(std::shared_ptr<IGameplayCameraTarget> target) = 0;
    // One camera step; seconds.
    virtual void HandleOnLateUpdate(float deltaTime) = 0;
    virtual void SetEnabled(bool value) = 0;
    // Restarts the hit shake.
    virtual void HitShake() = 0;
};

}  // namespace KalvoraGames::Zelvane
