/*
 * Turns a plane's movement pose into a world pose on the track and carries the plane's pooled
 * trigger body there. SetSimulationParameters stores the pose; Simulate then samples the spline
 * with it, eases the tilt, publishes the result through the shared transform and speed references
 * and moves the body. ResetSimulation takes the same path but places the body at once. Simulate
 * works from the last pose stored, so the new one has to be handed in first. Once the layout is
 * gone the accessors return null or neutral values, while the pose is still computed and
 * published.
 */
#include "game/Scripts/Airplane/Physics/ObstaclesPhysics/ObstaclesPhysicsController.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Math/Mathf.h"
#include "engine/Motion/Spline.h"
#include "engine/Scene/SceneObject.h"
#include "foundation/Base/Runtime/Misc/Log.h"
#include "game/Scripts/GameException.h"
#include "game/Scripts/Misc/SharedConstants.h"

namespace KalvoraGames::Zelvane {

using Engine::Mathf;
using Engine::Quaternion;
using Engine::Vector3;
using KalvoraGames::Base::Log;

namespace {
// TriggeredColliders returns a reference, so its empty answer needs a list that outlives the call.
const std::vector<const Engine::Collider*> kNoColliders;
}  // namespace

// transformReference is read here to place the body, and speedReference is written with each
// sampled pose, so neither may be null.
ObstaclesPhysicsController::ObstaclesPhysicsController(const ConfigTables::AirplanePhysConfig& config,
                                                       std::shared_ptr<ISceneObjectPoolService> poolService,
                                                       std::shared_ptr<ITrackService> trackService,
                                                       std::shared_ptr<TransformReference> transformReference,
                                                       std::shared_ptr<SpeedReference> speedReference,
                                                       Engine::Transform* parent, std::string pilotName)
    : _config(&config),
      _maxHorizontalSpeed(config.MaxHorizontalSpeed()),
      _rollAngle(config.RollAngle()),
      _yawAngle(config.YawAngle()),
      _lerpFactorRollAngleSpeed(config.LerpFactorRollAngleSpeed()),
      _lerpFactorYawAngleSpeed(config.LerpFactorYawAngleSpeed()),
      _poolService(std::move(poolService)),
      _trackService(std::move(trackService)),
      _transformReference(std::move(transformReference)),
      _speedReference(std::move(speedReference)),
      _pilotName(std::move(pilotName)) {
    _layout = Engine::Ref<ObstaclesPhysicsLayout>(
        _poolService->Get<ObstaclesPhysicsLayout>(config.ObstaclesAssetKey(), nullptr));
    ObstaclesPhysicsLayout* layout = _layout.Get();
    if (layout == nullptr) {
        throw GameException(fmt::format("The obstacle-body template '{0}' has no ObstaclesPhysicsLayout",
                                        config.ObstaclesAssetKey()));
    }
    Engine::SceneObject& object = layout->sceneObject();
    // Built from the origin name, not the current one, so reuse does not pile up pilots: a layout
    // "Body" used for "P1" and then "P2" becomes "Body  P2", not "Body  P1  P2".
    object.SetName(layout->OriginName() + "  " + _pilotName);
    layout->transform().SetParent(parent);
    // Drops contacts recorded before this plane took the layout over.
    layout->ClearTriggeredColliders();
    Teleport(_transformReference->Position(), _transformReference->Rotation());
    if (Engine::Rigidbody* body = Rigidbody()) {
        body->SetIsKinematic(true);
    }
    SharedConstants::SetLayerToActiveHierarchy(object, SharedConstants::Layers::AirplaneTrigger);
}

ObstaclesPhysicsController::~ObstaclesPhysicsController() = default;

Engine::Collider* ObstaclesPhysicsController::MainCollider() const {
    ObstaclesPhysicsLayout* layout = _layout.Get();
    return layout == nullptr ? nullptr : layout->Collider.Get();
}

const std::vector<const Engine::Collider*>& ObstaclesPhysicsController::TriggeredColliders() const {
    ObstaclesPhysicsLayout* layout = _layout.Get();
    return layout == nullptr ? kNoColliders : layout->TriggeredColliders();
}

Engine::Rigidbody* ObstaclesPhysicsController::Rigidbody() const {
    ObstaclesPhysicsLayout* layout = _layout.Get();
    return layout == nullptr ? nullptr : layout->Rigidbody.Get();
}

// Zero also stands for a missing body; a caller that must tell the two apart checks Rigidbody()
// first.
Vector3 ObstaclesPhysicsController::LayoutPosition() const {
    Engine::Rigidbody* body = Rigidbody();
    return body == nullptr ? Vector3::zero() : body->position();
}

void ObstaclesPhysicsController::SetLayoutPosition(const Vector3& position) {
    if (Engine::Rigidbody* body = Rigidbody()) {
        // Body and transform are both written, so a reader of either one gets the new position
        // without waiting for a physics step.
        body->SetPosition(position);
        body->transform().SetPosition(position);
    }
}

Quaternion ObstaclesPhysicsController::LayoutRotation() const {
    Engine::Rigidbody* body = Rigidbody();
    return body == nullptr ? Quaternion::identity() : body->rotation();
}

void ObstaclesPhysicsController::SetLayoutRotation(const Quaternion& rotation) {
    if (Engine::Rigidbody* body = Rigidbody()) {
        body->SetRotation(rotation);
        body->transform().SetRotation(rotation);
    }
}

void ObstaclesPhysicsController::Teleport(const Vector3& position, const Quaternion& rotation) {
    SetLayoutPosition(position);
    SetLayoutRotation(rotation);
}

// Only stores the values; the height (y) of the position is not used.
void ObstaclesPhysicsController::SetSimulationParameters(const Vector3& movementPosition,
                                                         const Vector3& movementVelocity) {
    _physicsData = PhysicsData(movementPosition, movementVelocity);
}

bool ObstaclesPhysicsController::SampleTrackByPhysicsData(Vector3& position, Vector3& up, Vector3& forward) {
    Engine::Spline* spline = _trackService->SplineComponent();
    if (spline == nullptr) {
        return false;
    }
    const double progress = _trackService->GetTrackProgress(_physicsData.Travel);
    spline->Evaluate(progress, _splineSample, _trackEntry);
    // The offset runs along the track's own right vector, so it follows bends and banking: Strafe
    // -2 lands 2 units to the left of the centre line.
    position = _splineSample.position + _splineSample.right * _physicsData.Strafe;
    up = _splineSample.up;
    forward = _splineSample.forward;
    return true;
}

void ObstaclesPhysicsController::ComputeNextPosition(float deltaTime) {
    Vector3 position;
    Vector3 up;
    Vector3 forward;
    if (!SampleTrackByPhysicsData(position, up, forward)) {
        // Without a spline both references keep their last values, and Simulate moves the body to
        // that old pose.
        return;
    }
    const float maxHorizontalSpeed = _maxHorizontalSpeed;
    float sideShare = 0.0f;
    if (maxHorizontalSpeed > 0.0f) {
        sideShare = _physicsData.MovementVelocity.x / maxHorizontalSpeed;
    } else if (!_reportedNoHorizontalSpeed) {
        // The tilt follows vx / MaxHorizontalSpeed; without a positive row value the plane
        // stays level instead of turning by a non-number.
        _reportedNoHorizontalSpeed = true;
        Log::Error(
            fmt::format("Plane '{0}' (physics row '{1}'): MaxHorizontalSpeed is {2}, it must be positive; "
                        "the plane does not roll or yaw",
                        _pilotName, _config->name(), maxHorizontalSpeed));
    }
    // Each step closes a share of the gap to the target angle, and the clamp to 1 stops a long
    // step from overshooting. With vx 5, maximum 10, RollAngle 30, lerp factor 4 and deltaTime
    // 0.02, the target is -15 and the share 0.08, so roll goes from 0 to -1.2.
    _roll += (sideShare * -_rollAngle - _roll) * Mathf::Clamp01(_lerpFactorRollAngleSpeed * deltaTime);
    _yaw += (sideShare * _yawAngle - _yaw) * Mathf::Clamp01(_lerpFactorYawAngleSpeed * deltaTime);

    // The order matters: the track's frame comes first, yaw turns within it, and roll then banks
    // about the already yawed forward axis.
    const Quaternion rotation = Quaternion::LookRotation(forward, up) * Quaternion::Euler(0.0f, _yaw, 0.0f) *
                                Quaternion::Euler(0.0f, 0.0f, _roll);
    _transformReference->SetPosition(position);
    _transformReference->SetRotation(rotation);
    // This is the track's direction, without the plane's yaw.
    _speedReference->WorldSpeedDirection().SetNext(forward);
}

void ObstaclesPhysicsController::Simulate(float deltaTime) {
    ComputeNextPosition(deltaTime);
    if (Engine::Rigidbody* body = Rigidbody()) {
        // Moves through the physics step, unlike Teleport, which sets the pose directly.
        body->MovePosition(_transformReference->Position());
        body->MoveRotation(_transformReference->Rotation());
    }
}

void ObstaclesPhysicsController::ResetSimulation(const Vector3& movementPosition,
                                                 const Vector3& movementVelocity) {
    _roll = 0.0f;
    _yaw = 0.0f;
    _physicsData = PhysicsData(movementPosition, movementVelocity);
    // A deltaTime of 0 makes both easing shares 0, so the angles just cleared stay 0 whatever the
    // sideways speed.
    ComputeNextPosition(0.0f);
    Teleport(_transformReference->Position(), _transformReference->Rotation());
    Vector3 position;
    Vector3 up;
    Vector3 forward;
    if (SampleTrackByPhysicsData(position, up, forward)) {
        // Sampled again because ComputeNextPosition keeps its forward vector to itself; Reset
        // replaces the record that its SetNext call has just advanced.
        _speedReference->WorldSpeedDirection().Reset(forward);
    }
}

void ObstaclesPhysicsController::ClearTriggeredColliders() {
    if (ObstaclesPhysicsLayout* layout = _layout.Get()) {
        layout->ClearTriggeredColliders();
    }
}

// With 101 samples, id 25 gives 0.25, id 150 gives 1 and a negative id gives 0. Fewer than two
// samples give 0, which also avoids dividing by zero.
double ObstaclesPhysicsController::GetSplinePercentById(int id) const {
    Engine::Spline* spline = _trackService->SplineComponent();
    if (spline == nullptr || spline->SampleCount() < 2) {
        return 0.0;
    }
    return std::clamp(static_cast<double>(id) / static_cast<double>(spline->SampleCount() - 1), 0.0, 1.0);
}

void ObstaclesPhysicsController::Dispose() {
    ObstaclesPhysicsLayout* layout = _layout.Get();
    if (layout != nullptr) {
        auto object = Engine::Ref<Engine::SceneObject>(&layout->sceneObject()).Lock();
        if (object != nullptr) {
            static_cast<void>(_poolService->TryReturnToPool(object));
        }
    }
    // Clearing the reference makes a second Dispose do nothing and switches the accessors to their
    // empty answers.
    _layout = nullptr;
}

}  // namespace KalvoraGames::Zelvane
