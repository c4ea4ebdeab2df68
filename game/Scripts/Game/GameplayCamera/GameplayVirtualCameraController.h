#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/Core/Ref.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Motion/Spline.h"
#include "engine/Motion/SplineSample.h"
#include "engine/Rendering/VirtualCamera.h"
#include "game/Scripts/Game/GameplayCamera/GameplayCameraConfig.h"
#include "game/Scripts/Game/GameplayCamera/GameplayCameraShakeHandler.h"
#include "game/Scripts/Game/GameplayCamera/IGameplayCameraController.h"
#include "game/Scripts/Interpolation/IInterpolationService.h"
#include "game/Scripts/Track/ITrackService.h"

namespace KalvoraGames::Zelvane {

// The chase camera: once per late frame it puts the race's virtual camera behind and above
// the target, looking ahead along the track, rolls it with the track inside camera normal
// zones, shakes it with speed (and after HitShake), widens its field of view with speed and
// publishes the normalised speed as the global shader float "_ActionLinesAmount".
//
// A step does nothing unless the controller is Inited, has a target and its virtual camera
// is enabled (on an active object). The up vector of a step is the one the previous step
// prepared, so it lags one step behind the track. Main thread only.
class GameplayVirtualCameraController final : public IGameplayCameraController {
public:
    enum class EState : std::uint8_t { NotInited = 0, Inited = 1, Disposed = 2 };

    static constexpr const char* ActionLinesAmountShaderVariable = "_ActionLinesAmount";
    // The engine's property id of ActionLinesAmountShaderVariable.
    static int ActionLinesAmount();

    GameplayVirtualCameraController(GameplayCameraConfig config, std::shared_ptr<ITrackService> trackService,
                                    std::shared_ptr<IInterpolationService> interpolationService,
                                    Engine::VirtualCamera* virtualCamera);

    std::shared_ptr<IGameplayCameraTarget> CameraTarget() const override { return _cameraTarget; }
    void SetCameraTarget(std::shared_ptr<IGameplayCameraTarget> target) override;
    void HandleOnLateUpdate(float deltaTime) override;
    void SetEnabled(bool value) override;
    void HitShake() override;
    // Clears the target and resets the lens to FieldOfViewBase and "_ActionLinesAmount" to 0.
    // A second call does nothing.
    void Dispose() override;

    EState State() const noexcept { return _state; }

private:
    bool CanStep() const;

    GameplayCameraConfig _config;
    std::shared_ptr<ITrackService> _trackService;
    std::shared_ptr<IInterpolationService> _interpolationService;
    Engine::Ref<Engine::VirtualCamera> _virtualCamera;
    GameplayCameraShakeHandler _cameraSpeedShake;
    GameplayCameraShakeHandler _cameraHitShake;
    EState _state = EState::NotInited;

    Engine::Vector3 _trackUp = Engine::Vector3::up();
    float _cameraUpLerpTime = 0.0f;
    std::optional<Engine::Quaternion> _rotationTmp;
    // Seconds since the last hit shake; at rest the largest float, where the hit curve holds
    // its end value.
    float _hitTime;
    float _hitShakeFactor = 0.0f;

    // Per-step values, kept between steps.
    float _interpolationFactor = 0.0f;
    float _speed = 0.0f;
    float _normalizedSpeed = 0.0f;
    Engine::Vector3 _worldSpeedDirection;
    Engine::Spline* _spline = nullptr;
    Engine::Vector3 _cameraUp;
    Engine::Vector3 _speedOffset;
    Engine::SplineSample _currentOnSplineSample;
    Engine::SplineSample _aheadOnSplineSample;
    std::shared_ptr<const ITransformReference> _transformReference;
    std::shared_ptr<const ISpeedReference> _speedReference;
    std::shared_ptr<IGameplayCameraTarget> _cameraTarget;
};

}  // namespace KalvoraGames::Zelvane
