/*
 * Places and turns the chase camera once per late update, from the target's interpolated speed,
 * its position and the track's spline. Speed between base and maximum becomes a 0 to 1 value that
 * drives offset, height, look-ahead, field of view, speed shake and the action lines in the
 * shader. Up direction, rotation and hit shake carry over between steps: a step uses the up
 * direction and hit weight left by the one before, then prepares them for the next.
 */
#include "game/Scripts/Game/GameplayCamera/GameplayVirtualCameraController.h"

#include <limits>

#include "engine/Math/Mathf.h"
#include "engine/Rendering/Shader.h"

namespace KalvoraGames::Zelvane {

namespace {

float Clamp01(float value) {
    return Engine::Mathf::Clamp01(value);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

Engine::Vector3 Lerp(const Engine::Vector3& a, const Engine::Vector3& b, float t) {
    return a + (b - a) * t;
}

// The shake turned in by its weight. A zero weight (a hit's shake at rest, the speed shake at
// base speed) gives the identity, which is what the slerp gives for it, without sampling the
// noise.
Engine::Quaternion WeightedShake(const GameplayCameraShakeHandler& shake, float weight) {
    if (weight == 0.0f) {
        return Engine::Quaternion::identity();
    }
    return Engine::Quaternion::Slerp(Engine::Quaternion::identity(), shake.GetShake(), weight);
}

}  // namespace

// The shader property is looked up on the first call and its id reused afterwards.
int GameplayVirtualCameraController::ActionLinesAmount() {
    static const int id = Engine::Shader::PropertyToID(ActionLinesAmountShaderVariable);
    return id;
}

// The shakes read the stored config, since the parameter has already been moved from, so that
// member must be initialised before them. The hit time starts at the largest float, long past the
// end of the curve, and adding a frame's time leaves it there.
GameplayVirtualCameraController::GameplayVirtualCameraController(
    GameplayCameraConfig config, std::shared_ptr<ITrackService> trackService,
    std::shared_ptr<IInterpolationService> interpolationService, Engine::VirtualCamera* virtualCamera)
    : _config(std::move(config)),
      _trackService(std::move(trackService)),
      _interpolationService(std::move(interpolationService)),
      _virtualCamera(virtualCamera),
      _cameraSpeedShake(_config.Shake.Frequency, _config.Shake.Angles),
      _cameraHitShake(_config.Hit.Frequency, _config.Hit.Angles),
      _hitTime(std::numeric_limits<float>::max()) {
    _state = EState::Inited;
}

// The step with zero time moves the camera to the new target at once, while the smoothed values do
// not advance. A null target just stops the stepping.
void GameplayVirtualCameraController::SetCameraTarget(std::shared_ptr<IGameplayCameraTarget> target) {
    _cameraTarget = std::move(target);
    HandleOnLateUpdate(0.0f);
}

// While this is false the smoothing and the hit time stand still too, and resume from where they
// were.
bool GameplayVirtualCameraController::CanStep() const {
    if (_state != EState::Inited || _cameraTarget == nullptr) {
        return false;
    }
    auto* camera = _virtualCamera.Get();
    return camera != nullptr && camera->isActiveAndEnabled();
}

void GameplayVirtualCameraController::HandleOnLateUpdate(float deltaTime) {
    if (!CanStep()) {
        return;
    }
    _transformReference = _cameraTarget->TransformReference();
    _speedReference = _cameraTarget->SpeedReference();
    _spline = _trackService == nullptr ? nullptr : _trackService->SplineComponent();
    if (_transformReference == nullptr || _speedReference == nullptr || _spline == nullptr) {
        return;
    }
    // Scales offset and height and also weighs the look direction. At 0 the camera sits on the
    // target and looks along its flight direction.
    const float k = _cameraTarget->CameraOffsetFactor();
    const auto& sr = *_speedReference;

    _interpolationFactor =
        _interpolationService == nullptr ? 1.0f : _interpolationService->GetInterpolationFactor();
    // Without an interpolation service the factor is 1, the newest simulated state. At 0.5, speeds
    // of 40 and 42 give 41.
    const float blend = Clamp01(_interpolationFactor);
    _speed = Lerp(sr.LinearSpeed().Previous(), sr.LinearSpeed().Current(), blend);
    const float speedRange = sr.MaxSpeed() - sr.BaseSpeed();
    // With base 50 and maximum 150, a speed of 100 gives 0.5, and anything below base gives 0.
    // Equal base and maximum would divide by zero, so they give 0.
    _normalizedSpeed = speedRange == 0.0f ? 0.0f : Clamp01((_speed - sr.BaseSpeed()) / speedRange);
    const float ns = _normalizedSpeed;
    _worldSpeedDirection =
        Engine::Vector3::Slerp(sr.WorldSpeedDirection().Previous(), sr.WorldSpeedDirection().Current(), blend)
            .normalized();

    // World up outside the track normal zones, turning towards the smoothed track normal as the
    // blend rises inside one.
    _cameraUp = Engine::Vector3::Slerp(Engine::Vector3::up(), _trackUp, Clamp01(_cameraUpLerpTime));
    _speedOffset = Engine::Quaternion::LookRotation(_worldSpeedDirection, _cameraUp) *
                   (Lerp(_config.PlayerCameraBaseOffset, _config.PlayerCameraMaxOffset, ns) * k);

    const Engine::Vector3 targetPosition = _transformReference->Position();
    _spline->Project(targetPosition, _currentOnSplineSample);
    const Engine::Vector3 height =
        _cameraUp * (Lerp(_config.AdditionalCameraBaseHeight, _config.AdditionalCameraMaxHeight, ns) * k);
    auto& cameraTransform = _virtualCamera.Get()->transform();
    cameraTransform.SetPosition(targetPosition + _speedOffset + height);

    // Looking ahead past the end of the track holds at its end; an unknown length looks nowhere ahead.
    const double trackLength = _trackService->TrackLength();
    const double lookAhead =
        Lerp(_config.AheadOnSplineBasePositionLook, _config.AheadOnSplineMaxPositionLook, ns);
    // The spline is addressed by fraction, so the distance is divided by the length: 50 units
    // ahead on a track of 2000 adds 0.025.
    const double aheadPercent = trackLength > 0.0 ? _currentOnSplineSample.percent + lookAhead / trackLength
                                                  : _currentOnSplineSample.percent;
    _spline->Evaluate(aheadPercent < 0.0 ? 0.0 : (aheadPercent > 1.0 ? 1.0 : aheadPercent),
                      _aheadOnSplineSample);

    // From the camera's offset point (without the height) to the look-ahead point, shifted
    // sideways by the target's offset from the centre line.
    const Engine::Vector3 look = ((targetPosition - _currentOnSplineSample.position) +
                                  (_aheadOnSplineSample.position - (targetPosition + _speedOffset)))
                                     .normalized();
    Engine::Quaternion rotation = Engine::Quaternion::LookRotation(
        Engine::Vector3::Slerp(_worldSpeedDirection, look, Clamp01(k)), _cameraUp);
    if (_config.NeedJumpFix) {
        // The first step has no earlier rotation and takes the new one unchanged, so the camera
        // does not swing in from an arbitrary direction.
        const Engine::Quaternion from = _rotationTmp.value_or(rotation);
        // At factor 5 and a frame of 0.02 seconds this covers a tenth of the remaining turn. The
        // stored rotation is free of shake, so the noise does not build up through the smoothing.
        _rotationTmp =
            Engine::Quaternion::Slerp(from, rotation, Clamp01(_config.JumpFixLerpSpeedFactor * deltaTime));
        rotation = *_rotationTmp;
    }

    const Engine::Quaternion speedShake =
        _config.Shake.IsEnabled ? WeightedShake(_cameraSpeedShake, _config.Shake.Curve.Evaluate(ns))
                                : Engine::Quaternion::identity();
    const Engine::Quaternion hitShake = _config.Hit.IsEnabled
                                            ? WeightedShake(_cameraHitShake, _hitShakeFactor)
                                            : Engine::Quaternion::identity();
    // The shakes multiply from the left, so they turn the finished rotation about the world axes.
    cameraTransform.SetRotation(hitShake * speedShake * rotation);

    // Prepared for the next step.
    _trackUp = Engine::Vector3::Slerp(_trackUp, _currentOnSplineSample.up,
                                      Clamp01(_config.TrackNormalLerpSpeedFactor * deltaTime));
    // Entering or leaving a zone changes only this target. The blend follows gradually, so the
    // horizon does not snap.
    const float upTarget =
        _trackService->IsCameraTrackNormalZone(_currentOnSplineSample.percent) ? 1.0f : 0.0f;
    _cameraUpLerpTime =
        Lerp(_cameraUpLerpTime, upTarget, Clamp01(_config.CameraUpLerpSpeedFactor * deltaTime));
    _hitTime += deltaTime;
    // Evaluated after the rotation was set, so the new weight shows in the next step.
    _hitShakeFactor = _config.Hit.Curve.Evaluate(_hitTime);

    _virtualCamera.Get()->SetFieldOfView(Lerp(_config.FieldOfViewBase, _config.FieldOfViewMax, ns));
    Engine::Shader::SetGlobalFloat(ActionLinesAmount(), ns);
}

void GameplayVirtualCameraController::SetEnabled(bool value) {
    if (auto* camera = _virtualCamera.Get()) {
        camera->SetEnabled(value);
    }
}

// Sets the weight at once, because the next step uses it before evaluating the curve again. A hit
// during a running shake restarts the curve and does not add to it.
void GameplayVirtualCameraController::HitShake() {
    _hitTime = 0.0f;
    _hitShakeFactor = _config.Hit.Curve.Evaluate(0.0f);
}

// The camera and the global shader value outlive this controller, so the field of view returns to
// base and the action lines to zero. A second call changes nothing.
void GameplayVirtualCameraController::Dispose() {
    if (_state == EState::Disposed) {
        return;
    }
    _state = EState::Disposed;
    _cameraTarget.reset();
    HandleOnLateUpdate(0.0f);
    if (auto* camera = _virtualCamera.Get()) {
        camera->SetFieldOfView(_config.FieldOfViewBase);
    }
    Engine::Shader::SetGlobalFloat(ActionLinesAmount(), 0.0f);
}

}  // namespace KalvoraGames::Zelvane
