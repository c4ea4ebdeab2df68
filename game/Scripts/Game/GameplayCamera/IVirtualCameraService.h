#pragma once

#include "engine/Rendering/VirtualCamera.h"
#include "game/Scripts/Game/GameplayCamera/EVirtualCameraKey.h"

namespace KalvoraGames::Zelvane {

// Switches the level's virtual cameras by key.
class IVirtualCameraService {
public:
    virtual ~IVirtualCameraService() = default;
    // Enables the key's camera and disables every other one, cutting when isInstant, else
    // blending over the authored blend time. Throws KeyNotFoundException when the key has no
    // (live) camera, after every camera was disabled.
    virtual Engine::VirtualCamera* EnableCameraByKey(EVirtualCameraKey key, bool isInstant = false) = 0;
    // Changes nothing.
    virtual bool TryGetCameraByKey(EVirtualCameraKey key, Engine::VirtualCamera*& camera) = 0;
};

}  // namespace KalvoraGames::Zelvane
