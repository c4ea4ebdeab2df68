#pragma once

#include <optional>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Rendering/CameraBrain.h"
#include "engine/Rendering/VirtualCamera.h"
#include "engine/Scene/Component.h"
#include "game/Scripts/Game/GameplayCamera/IVirtualCameraKeyValueRepository.h"

namespace KalvoraGames::Zelvane {

// The authored key -> virtual camera pairs of a level scene and its camera brain. The map is
// built from the pairs on first use and kept; two pairs with one key make that first use
// throw ArgumentException (and every later one, the map never being built).
class SceneVirtualCameraKeyValueRepository final : public Engine::Component,
                                                   public IVirtualCameraKeyValueRepository {
public:
    struct CameraKvp {
        EVirtualCameraKey Key = EVirtualCameraKey::None;
        Engine::Ref<Engine::VirtualCamera> Camera;

        void Visit(Engine::FieldVisitor& v);
    };

    const CamerasMap& GetCamerasMap() override;
    Engine::CameraBrain* GetVirtualCameraBrain() override { return _virtualCameraBrain.Get(); }

    // Authoring from code (tests, scene builders); only before the first GetCamerasMap.
    void SetCameras(std::vector<CameraKvp> cameras) { _camerasCollection = std::move(cameras); }
    void SetVirtualCameraBrain(Engine::CameraBrain* brain) {
        _virtualCameraBrain = Engine::Ref<Engine::CameraBrain>(brain);
    }

    void Visit(Engine::FieldVisitor& v) override;

private:
    std::vector<CameraKvp> _camerasCollection;
    Engine::Ref<Engine::CameraBrain> _virtualCameraBrain;
    std::optional<CamerasMap> _camerasMap;
};

}  // namespace KalvoraGames::Zelvane
