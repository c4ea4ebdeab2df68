#pragma once

#include <map>

#include "engine/Core/Ref.h"
#include "engine/Rendering/CameraBrain.h"
#include "engine/Rendering/VirtualCamera.h"
#include "game/Scripts/Game/GameplayCamera/EVirtualCameraKey.h"

namespace KalvoraGames::Zelvane {

// The level scene's virtual cameras by key, and the brain that drives its real camera.
class IVirtualCameraKeyValueRepository {
public:
    using CamerasMap = std::map<EVirtualCameraKey, Engine::Ref<Engine::VirtualCamera>>;

    virtual ~IVirtualCameraKeyValueRepository() = default;
    virtual const CamerasMap& GetCamerasMap() = 0;
    // Null when none is authored.
    virtual Engine::CameraBrain* GetVirtualCameraBrain() = 0;
};

}  // namespace KalvoraGames::Zelvane
