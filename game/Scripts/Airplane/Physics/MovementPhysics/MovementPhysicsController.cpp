/*
 * Moves one plane's pooled rigidbody by turning pilot input, acceleration zones and modifiers into
 * one velocity write and one force per fixed step. SetSimulationParameters stores the inputs that
 * the next Simulate uses. Simulate advances the zones, rebuilds the modifiers from them, and only
 * then reads the base and max speeds on which both forces depend. The results go to the body, to
 * the modificator and to the shared SpeedReference. Once the layout is gone, reads give zero and
 * writes do nothing.
 */
#include "game/Scripts/Airplane/Physics/MovementPhysics/MovementPhysicsController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/Math/Mathf.h"
#include "engine/Physics/ForceMode.h"
#include "engine/Physics/RigidbodyConstraints.h"
#include "engine/Scene/SceneObject.h"
#include "foundation/Base/Runtime/Misc/Log.h"
#include "game/Scripts/GameException.h"
#include "game/Scripts/Misc/SharedConstants.h"

namespace KalvoraGames::Zelvane {

using Engine::Mathf;
using Engine::Vector3;
using KalvoraGames::Base::Log;

MovementPhysicsController::MovementPhysicsController(
    const ConfigTables::AirplanePhysConfig& config,
    const ConfigTables::MovementModifiersClampConfig& modifiersClampConfig,
    std::shared_ptr<ICheatConfig> cheatConfig, std::shared_ptr<ISceneObjectPoolService> poolService,
    std::shared_ptr<SpeedReference> speedReference, std::shared_ptr<ITrackService> trackService,
    Engine::Transform* parent, std::string pilotName,
    std::shared_ptr<IMovementPhysicsConfigModificator> movementPhysicsConfigModificator,
    std::shared_ptr<IMovementModifiersAffector> externalModifiersAffector)
    : _config(&config),
      _horizontalSpeedCurve(&config.HorizontalSpeedCurve()),
      _poolService(std::move(poolService)),
      _trackService(std::move(trackService)),
      _movementPhysicsConfigModificator(std::move(movementPhysicsConfigModificator)),
      _externalModifiersAffector(std::move(externalModifiersAffector)),
      _cheatConfig(std::move(cheatConfig)),
      _modifiers(config, modifiersClampConfig, _movementPhysicsConfigModificator),
      _speedReference(std::move(speedReference)),
      _pilotName(std::move(pilotName)) {
    _accelerationZones.reserve(ZoneCapacity);
    _layout = Engine::Ref<MovementPhysicsLayout>(
        _poolService->Get<MovementPhysicsLayout>(config.MovementAssetKey(), nullptr));
    MovementPhysicsLayout* layout = _layout.Get();
    // The object from the pool may lack the component; throwing here keeps a half-built controller
    // from reaching any list.
    if (layout == nullptr) {
        throw GameException(fmt::format("The movement template '{0}' has no MovementPhysicsLayout",
                                        config.MovementAssetKey()));
    }
    _body = layout->Rigidbody;

    // Seeds the shared record before the first Simulate, so its readers start from the configured
    // speeds.
    const float baseSpeed = _modifiers.CalculatedBaseSpeed();
    _speedReference->SetBaseSpeed(baseSpeed);
    _speedReference->SetMaxSpeed(_modifiers.CalculatedMaxSpeed());
    _speedReference->LinearSpeed().Reset(baseSpeed);

    Engine::SceneObject& object = layout->sceneObject();
    // OriginName is cached on the layout, so a reused object gets its template name plus the new
    // pilot's name instead of growing the name left by the previous plane.
    object.SetName(layout->OriginName() + "  " + _pilotName);
    layout->transform().SetParent(parent);
    if (Engine::Rigidbody* body = Rigidbody()) {
        body->SetMass(config.Mass());
    }
    SetLayoutPosition(Vector3::zero());
    if (Engine::Rigidbody* body = Rigidbody()) {
        // Freezing y keeps the body at the height set just above, and freezing rotation keeps the
        // forward direction that Simulate uses. Without drag and gravity, speed changes come from
        // Simulate, resets and collisions.
        body->SetConstraints(Engine::RigidbodyConstraints::FreezePositionY |
                             Engine::RigidbodyConstraints::FreezeRotation);
        body->SetDrag(0.0f);
        body->SetUseGravity(false);
    }
    // The walls of MovementPhysicsService are put on this same layer.
    SharedConstants::SetLayerToActiveHierarchy(object, SharedConstants::Layers::AirplaneMovement);
}

// Destruction does not call Dispose; the owner must do so first for the layout to go back to the
// pool.
MovementPhysicsController::~MovementPhysicsController() = default;

// Null when the template has no body assigned, or after the object is gone, so callers test the
// result.
Engine::Rigidbody* MovementPhysicsController::Rigidbody() const {
    return _body.Get();
}

Vector3 MovementPhysicsController::LayoutPosition() const {
    Engine::Rigidbody* body = Rigidbody();
    return body == nullptr ? Vector3::zero() : body->position();
}

void MovementPhysicsController::SetLayoutPosition(const Vector3& position) {
    Engine::Rigidbody* body = Rigidbody();
    if (body == nullptr) {
        return;
    }
    // Both are written so that a reader of either the body or the transform sees the new place at
    // once.
    body->SetPosition(position);
    body->transform().SetPosition(position);
}

Vector3 MovementPhysicsController::LayoutVelocity() const {
    Engine::Rigidbody* body = Rigidbody();
    return body == nullptr ? Vector3::zero() : body->velocity();
}

void MovementPhysicsController::SetLayoutVelocity(const Vector3& velocity) {
    Engine::Rigidbody* body = Rigidbody();
    if (body == nullptr) {
        return;
    }
    body->SetVelocity(velocity);
    // Simulate and ResetSimulation both write velocity through this method, so the modificator
    // hears of each such write. Force added afterwards in the same step is not part of the report.
    _movementPhysicsConfigModificator->RegisterLayoutVelocity(body->velocity());
}

double MovementPhysicsController::CurrentTrackProgressNormalized() const {
    return _trackService->GetTrackProgress(LayoutPosition().z);
}

float MovementPhysicsController::CalculatedMaxHorizontalSpeed() const {
    return _movementPhysicsConfigModificator->GetMaxHorizontalSpeedConfig();
}

float MovementPhysicsController::CalculatedHorizontalAccelerationForce() const {
    return _movementPhysicsConfigModificator->GetHorizontalAccelerationForce();
}

// The inputs stay in force until the next call or a reset, so a step without new input repeats the
// last ones.
void MovementPhysicsController::SetSimulationParameters(float acceleration, float yaw) {
    _acceleration = Mathf::Clamp01(acceleration);
    _yaw = Mathf::Clamp(yaw, -1.0f, 1.0f);
}

void MovementPhysicsController::Simulate(float deltaTime) {
    Engine::Rigidbody* body = Rigidbody();
    if (body == nullptr) {
        return;
    }
    Vector3 velocity = body->velocity();
    Vector3 force = Vector3::zero();

    // Zones must advance before the modifiers are rebuilt, because AffectModifiers reads their
    // state; the speeds below are valid only after both.
    UpdateZones(deltaTime);
    UpdateModifiers();
    StepSpeeds speeds;
    speeds.base = _modifiers.CalculatedBaseSpeed();
    speeds.max = _modifiers.CalculatedMaxSpeed();
    speeds.norm = MovementPhysicsModifiers::SpeedNorm(velocity.z, speeds.base, speeds.max);

    const float x = body->position().x;
    // Both forces use the velocity from the start of the step, before the border damping and the
    // cheat push below.
    force.z += TravelForce(velocity.z, speeds, body->mass(), deltaTime);
    force.x += StrafeForce(velocity, x, speeds);

    // Soft border: outward sideways speed fades toward 0 near the edges.
    if ((x >= 0.0f ? velocity.x : -velocity.x) > 0.0f) {
        // Reached only when the plane moves away from the centre line, for example x = -3 with
        // velocity.x = -2. The cube keeps damping weak until close to the edge: a share of 0.5
        // gives 0.125, and with a lerp factor of 40 and a step of 0.02 s, t is 0.1, so a sideways
        // speed of 10 drops to 9. The clamp stops a long step from reversing the direction.
        const float k = SoftBorderShare(x);
        const float t = Mathf::Clamp01(k * k * k * _trackService->SoftBorderLerpFactor() * deltaTime);
        velocity.x = velocity.x + (0.0f - velocity.x) * t;
    }

    // SpeedMultiplier acts as a speed added along the body's forward direction each step, not as a
    // factor; 0 leaves the velocity unchanged.
    SetLayoutVelocity(velocity + body->transform().forward() * _cheatConfig->SpeedMultiplier());
    body->AddForce(force, Engine::ForceMode::Force);

    _speedReference->SetBaseSpeed(speeds.base);
    _speedReference->SetMaxSpeed(speeds.max);
    // Read back from the body, so the record holds what the body accepted and not the local value.
    _speedReference->LinearSpeed().SetNext(LayoutVelocity().z);
}

void MovementPhysicsController::UpdateZones(float deltaTime) {
    const double progress = CurrentTrackProgressNormalized();
    const AccelerationZoneSerializedTableConfig* zone = nullptr;
    if (_trackService->TryGetInsideAccelerationZone(progress, zone) && zone != nullptr) {
        // An entered zone stays in the list after the plane has left it, so it is not entered a
        // second time until ResetSimulation empties the list.
        const bool known =
            std::any_of(_accelerationZones.begin(), _accelerationZones.end(),
                        [zone](const AccelerationZone& entered) { return entered.IsSameZone(*zone); });
        if (!known) {
            TryEnterZone(*zone);
        }
    }
    // Entering a zone does not move the plane: the progress holds for every zone.
    for (auto& entered : _accelerationZones) {
        // A zone entered just above is advanced in this same step, with the full deltaTime.
        entered.Simulate(progress, deltaTime);
    }
}

bool MovementPhysicsController::TryEnterZone(const AccelerationZoneSerializedTableConfig& zone) {
    // A refused zone never joins the entered list, so UpdateZones offers it again on each step
    // inside it. Parts closer than 0.00001 count as the same one: a difference of 0.000001 squares
    // to 1e-12, below the 1e-10 limit.
    for (const auto& part : _refusedZoneParts) {
        const float dx = part.x - zone.TrackPart.x;
        const float dy = part.y - zone.TrackPart.y;
        if (dx * dx + dy * dy < 1e-10f) {
            return false;
        }
    }
    try {
        // The zone's constructor may throw; emplace_back then leaves the list as it was.
        _accelerationZones.emplace_back(zone);
        return true;
    } catch (const GameException& exception) {
        // A zone with an unusable duration is refused once rather than failing every step.
        _refusedZoneParts.push_back(zone.TrackPart);
        Log::Error(fmt::format("Plane '{0}': acceleration zone {1}..{2} (row '{3}') refused: {4}", _pilotName,
                               zone.TrackPart.x, zone.TrackPart.y,
                               zone.TableConfigSelector().AccelerationZoneTableConfigId.ToString(),
                               exception.what()));
        return false;
    }
}

void MovementPhysicsController::UpdateModifiers() {
    // Starting from a clean state keeps zone and external effects from piling up step after step.
    // The external affector is optional, unlike the config modificator, which is used without a
    // null test.
    _modifiers.ResetModifiers();
    for (auto& entered : _accelerationZones) {
        entered.AffectModifiers(_modifiers);
    }
    if (_externalModifiersAffector != nullptr) {
        _externalModifiersAffector->AffectModifiers(_modifiers);
    }
}

float MovementPhysicsController::TravelForce(float speed, const StepSpeeds& speeds, float mass,
                                             float deltaTime) {
    const float baseSpeed = speeds.base;
    const float maxSpeed = speeds.max;
    // Input 0 aims at the base speed and 1 at the max speed: base 50, max 80 and input 0.5 give
    // 65. A plane already faster than that is braked.
    const float target = baseSpeed + Mathf::Clamp01(_acceleration) * (maxSpeed - baseSpeed);
    const bool isAccelerating = target - speed >= 0.0f;
    // The force grows as abs(target - speed) / (max - base). Zones and a bot's pilot move both
    // speeds, so the range can shrink to nothing (or turn negative) during a race; an
    // unbounded force would overshoot the target every step and swing ever wider. So the
    // force stops at what reaches the target within the step, which an empty range gives.
    const float reaching = deltaTime > 0.0f ? mass * std::abs(target - speed) / deltaTime : 0.0f;
    // For mass 2, a gap of 5 and a step of 0.02 s, reaching is 500: an acceleration of 250, which
    // closes the gap of 5 in that step.
    float force = reaching;
    if (maxSpeed != baseSpeed) {
        const float acceleration = _modifiers.GetAcceleration(isAccelerating, speeds.norm);
        force =
            std::min(MovementPhysicsModifiers::ScalarForce(acceleration, target, speed, baseSpeed, maxSpeed),
                     reaching);
    }
    // The force was computed as a magnitude from the absolute gap, so the direction is applied
    // only here.
    return isAccelerating ? force : -force;
}

float MovementPhysicsController::StrafeForce(const Vector3& velocity, float x, const StepSpeeds& speeds) {
    const float curve = _horizontalSpeedCurve->Evaluate(speeds.norm);
    const float maxHorizontalSpeed = CalculatedMaxHorizontalSpeed();
    const float horizontalForce = CalculatedHorizontalAccelerationForce();
    // The negated comparison also catches NaN, which a test for 0 or less would let through to the
    // division below. The flag keeps the error from being logged every step.
    if (!(maxHorizontalSpeed > 0.0f)) {
        if (!_reportedNoHorizontalSpeed) {
            _reportedNoHorizontalSpeed = true;
            Log::Error(fmt::format(
                "Plane '{0}' (physics row '{1}'): MaxHorizontalSpeed is {2}, it must be positive; "
                "the plane gets no sideways force",
                _pilotName, _config->name(), maxHorizontalSpeed));
        }
        return 0.0f;
    }
    // The curve, read at the normalised travel speed, scales both the sideways target and the
    // force. With max 20, yaw -0.5 and curve 0.8 the target is -8; at velocity.x = 2 the
    // difference is -10, so Linear receives 0.5 and the force points to negative x.
    const float target = maxHorizontalSpeed * _yaw * curve;
    const float difference = target - velocity.x;
    float force = horizontalForce * curve *
                  MovementPhysicsModifiers::Linear(Mathf::Clamp01(std::abs(difference) / maxHorizontalSpeed));
    const float forceSign = difference >= 0.0f ? 1.0f : -1.0f;
    const float sideSign = x >= 0.0f ? 1.0f : -1.0f;
    // Only a push toward the nearer edge is weakened; steering back to the centre keeps full
    // force. A share of 0.5 leaves 0.875 of the force, and at the edge nothing is left.
    if (IsCoDirected(forceSign, sideSign)) {
        const float k = SoftBorderShare(x);
        force *= 1.0f - k * k * k;
    }
    return forceSign * force;
}

float MovementPhysicsController::SoftBorderShare(float x) const {
    const float halfWidth = _trackService->TrackWidth() / 2.0f;
    const float inner = halfWidth - _trackService->SoftBorderThickness();
    // A border of zero thickness would divide by zero below; returning 0 switches the soft border
    // off.
    if (inner == halfWidth) {
        return 0.0f;
    }
    // With track width 40 and thickness 5 the border runs from 15 to 20, so x = -17.5 gives 0.5.
    // The clamp gives 0 further in and 1 beyond the edge.
    return Mathf::Clamp01((std::abs(x) - inner) / (halfWidth - inner));
}

void MovementPhysicsController::ResetSimulation(const Vector3& position,
                                                const std::optional<Vector3>& velocity) {
    _acceleration = 0.0f;
    _yaw = 0.0f;
    SetLayoutPosition(position);
    // Only an absent velocity selects the base speed; an explicit zero velocity leaves the plane
    // standing.
    SetLayoutVelocity(velocity.value_or(Vector3::forward() * _modifiers.CalculatedBaseSpeed()));
    // Lets the plane enter the same zones again. The refused parts are kept, so an unusable zone
    // is not retried after a reset.
    _accelerationZones.clear();
}

void MovementPhysicsController::Dispose() {
    MovementPhysicsLayout* layout = _layout.Get();
    // Covers a second call as well as a layout destroyed elsewhere, when there is nothing to give
    // back.
    if (layout == nullptr) {
        _layout = nullptr;
        _body = nullptr;
        return;
    }
    auto object = Engine::Ref<Engine::SceneObject>(&layout->sceneObject()).Lock();
    if (object != nullptr) {
        static_cast<void>(_poolService->TryReturnToPool(object));
    }
    // Dropping both references makes a later Simulate return at once and keeps this controller
    // from moving a body that the pool may hand to another plane.
    _layout = nullptr;
    _body = nullptr;
    _accelerationZones.clear();
}

}  // namespace KalvoraGames::Zelvane
