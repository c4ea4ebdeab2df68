#pragma once

#include <memory>

#include "engine/DI/Deps.h"
#include "game/Scripts/Game/GameplayCamera/IVirtualCameraKeyValueRepository.h"
#include "game/Scripts/Game/GameplayCamera/IVirtualCameraService.h"

namespace KalvoraGames::Zelvane {

// The level's camera switch over the scene's repository. The brain's authored default blend
// time is read once at construction; an instant switch sets the brain's blend time to 0 until
// the next non-instant switch restores it.
class VirtualCameraService final : public IVirtualCameraService {
public:
    using Inject = Engine::DI::Deps<IVirtualCameraKeyValueRepository>;

    explicit VirtualCameraService(std::shared_ptr<IVirtualCameraKeyValueRepository> camerasRepository);

    Engine::VirtualCamera* EnableCameraByKey(EVirtualCameraKey key, bool isInstant = false) override;
    bool TryGetCameraByKey(EVirtualCameraKey key, Engine::VirtualCamera*& camera) override;

private:
    std::shared_ptr<IVirtualCameraKeyValueRepository> _camerasRepository;
    // Seconds.
    float _cameraLinearTransitionTime = 0.0f;
};

}  // namespace KalvoraGames::Zelvane
