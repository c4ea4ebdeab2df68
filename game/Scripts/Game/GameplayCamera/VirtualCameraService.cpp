/*
 * Switches virtual cameras by walking the repository's whole map, enabling the match and disabling
 * the others, after giving the brain the blend time for the switch. A null repository is replaced
 * at construction by an empty one, so the methods use the repository without a null test.
 */
#include "game/Scripts/Game/GameplayCamera/VirtualCameraService.h"

#include <fmt/format.h>

#include "foundation/Base/Runtime/Misc/Log.h"
#include "game/Scripts/Game/GameplayCamera/KeyNotFoundException.h"

namespace KalvoraGames::Zelvane {
namespace {

// Stands in for a level scene that has no camera repository: no key finds a camera.
class NoCameras final : public IVirtualCameraKeyValueRepository {
public:
    const CamerasMap& GetCamerasMap() override { return _cameras; }
    Engine::CameraBrain* GetVirtualCameraBrain() override { return nullptr; }

private:
    CamerasMap _cameras;
};

std::shared_ptr<IVirtualCameraKeyValueRepository> OrNoCameras(
    std::shared_ptr<IVirtualCameraKeyValueRepository> repository) {
    if (repository != nullptr) {
        return repository;
    }
    Base::Log::Error("[VirtualCameraService] there is no camera repository; no camera can be enabled");
    return std::make_shared<NoCameras>();
}

}  // namespace

VirtualCameraService::VirtualCameraService(
    std::shared_ptr<IVirtualCameraKeyValueRepository> camerasRepository)
    : _camerasRepository(OrNoCameras(std::move(camerasRepository))) {
    // Without a brain the stored time stays 0, and switches leave blend times alone.
    if (auto* brain = _camerasRepository->GetVirtualCameraBrain()) {
        _cameraLinearTransitionTime = brain->defaultBlendTime();
    }
}

Engine::VirtualCamera* VirtualCameraService::EnableCameraByKey(EVirtualCameraKey key, bool isInstant) {
    if (auto* brain = _camerasRepository->GetVirtualCameraBrain()) {
        // Set before the loop touches a camera, so the change of cameras happens under the blend
        // time meant for it.
        brain->SetDefaultBlendTime(isInstant ? 0.0f : _cameraLinearTransitionTime);
    }
    Engine::VirtualCamera* found = nullptr;
    for (const auto& [cameraKey, cameraRef] : _camerasRepository->GetCamerasMap()) {
        auto* camera = cameraRef.Get();
        // A reference without a live camera is passed over, so its key ends up as not found.
        if (camera == nullptr) {
            continue;
        }
        const bool matches = cameraKey == key;
        // The loop goes on after the match, because the cameras that follow it must be disabled
        // too.
        camera->SetEnabled(matches);
        if (matches) {
            found = camera;
        }
    }
    if (found == nullptr) {
        throw KeyNotFoundException(
            fmt::format("[{0}] there is no camera with key '{1}'!", "VirtualCameraService", ToString(key)));
    }
    return found;
}

bool VirtualCameraService::TryGetCameraByKey(EVirtualCameraKey key, Engine::VirtualCamera*& camera) {
    const auto& map = _camerasRepository->GetCamerasMap();
    const auto it = map.find(key);
    if (it == map.end()) {
        camera = nullptr;
        return false;
    }
    // The result says only that the key is in the map; the camera is still null when its reference
    // does not resolve.
    camera = it->second.Get();
    return true;
}

}  // namespace KalvoraGames::Zelvane
