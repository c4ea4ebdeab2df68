#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Transform.h"
#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"
#include "game/Scripts/Airplane/Modifiers/IMovementModifiersAffector.h"
#include "game/Scripts/Airplane/Modifiers/IMovementPhysicsConfigModificator.h"
#include "game/Scripts/Airplane/Modifiers/MovementPhysicsModifiers.h"
#include "game/Scripts/Airplane/Physics/MovementPhysics/MovementPhysicsLayout.h"
#include "game/Scripts/Airplane/Physics/MovementPhysics/SpeedReference.h"
#include "game/Scripts/Cheats/ICheatConfig.h"
#include "game/Scripts/Config/AirplanePhysConfig.h"
#include "game/Scripts/Config/MovementModifiersClampConfig.h"
#include "game/Scripts/Pool/ISceneObjectPoolService.h"
#include "game/Scripts/Track/ITrackService.h"
#include "game/Scripts/TrackZone/AccelerationZone/AccelerationZone.h"

namespace KalvoraGames::Zelvane {

// The movement body of one plane in straight movement space: z is the distance travelled
// along the track, x the sideways offset from the centre line, y held at 0. Each fixed
// step it pushes the body toward the target speed of the acceleration input and toward
// the target sideways speed of the yaw input, damps outward sideways speed inside the
// soft border, and applies the acceleration zones the plane has entered.
//
// A configuration the formulas cannot use (calculated max speed equal to the base
// speed, max sideways speed of 0 or less) gives no force on that axis; it is reported
// once per body with the plane and the field named.
class MovementPhysicsController final : public virtual KalvoraGames::IDisposable {
public:
    // Zones a body can hold before its list grows (growing allocates in the step).
    static constexpr std::size_t ZoneCapacity = 16;

    // Takes a layout from the pool by the row's MovementAssetKey and prepares it under
    // parent. The rows must outlive the controller.
    MovementPhysicsController(
        const ConfigTables::AirplanePhysConfig& config,
        const ConfigTables::MovementModifiersClampConfig& modifiersClampConfig,
        std::shared_ptr<ICheatConfig> cheatConfig, std::shared_ptr<ISceneObjectPoolService> poolService,
        std::shared_ptr<SpeedReference> speedReference, std::shared_ptr<ITrackService> trackService,
        Engine::Transform* parent, std::string pilotName,
        std::shared_ptr<IMovementPhysicsConfigModificator> movementPhysicsConfigModificator,
        std::shared_ptr<IMovementModifiersAffector> externalModifiersAffector);
    ~MovementPhysicsController() override;

    // Zero while the layout is gone.
    Engine::Vector3 LayoutPosition() const;
    // A teleport of the body and its transform.
    void SetLayoutPosition(const Engine::Vector3& position);
    Engine::Vector3 LayoutVelocity() const;
    // Writes the velocity, then reports the velocity read back to the modificator.
    void SetLayoutVelocity(const Engine::Vector3& velocity);
    Engine::Rigidbody* Rigidbody() const;
    MovementPhysicsLayout* Layout() const { return _layout.Get(); }

    float TotalTraveledDistance() const { return LayoutPosition().z; }
    double CurrentTrackProgressNormalized() const;
    float CurrentTravelSpeed() const { return LayoutVelocity().z; }
    float CurrentBaseSpeed() const { return _modifiers.CalculatedBaseSpeed(); }
    float CurrentMaxSpeed() const { return _modifiers.CalculatedMaxSpeed(); }
    float CalculatedMaxHorizontalSpeed() const;
    float CalculatedHorizontalAccelerationForce() const;
    MovementPhysicsModifiers& Modifiers() { return _modifiers; }
    const std::vector<AccelerationZone>& AccelerationZones() const { return _accelerationZones; }
    float Acceleration() const { return _acceleration; }
    float Yaw() const { return _yaw; }

    // Acceleration clamped to 0..1, yaw to -1..1.
    void SetSimulationParameters(float acceleration, float yaw);
    void Simulate(float deltaTime);
    // Inputs 0, position set, velocity set (forward x calculated base speed when absent),
    // zone list emptied.
    void ResetSimulation(const Engine::Vector3& position, const std::optional<Engine::Vector3>& velocity);
    // Returns the layout to the pool; nothing when it is already gone.
    void Dispose() override;

    static bool IsCoDirected(float a, float b) { return a * b > 0.0f; }

private:
    void UpdateZones(float deltaTime);
    void UpdateModifiers();
    // The forward force toward the target speed, never more than reaches it within the step.
    // The speeds the modifiers give for this step, read once after they are rebuilt (nothing
    // in the step changes them afterwards), and the normalised speed at its start.
    struct StepSpeeds {
        float base = 0.0f;
        float max = 0.0f;
        float norm = 0.0f;
    };
    float TravelForce(float speed, const StepSpeeds& speeds, float mass, float deltaTime);
    float StrafeForce(const Engine::Vector3& velocity, float x, const StepSpeeds& speeds);
    // 0 at the inner edge of the soft border, 1 at the track's edge.
    float SoftBorderShare(float x) const;
    bool TryEnterZone(const AccelerationZoneSerializedTableConfig& zone);

    const ConfigTables::AirplanePhysConfig* _config;
    // Looked up once: a loaded row never changes, and its values stay in place.
    const Engine::AnimationCurve* _horizontalSpeedCurve;
    std::shared_ptr<ISceneObjectPoolService> _poolService;
    std::shared_ptr<ITrackService> _trackService;
    std::shared_ptr<IMovementPhysicsConfigModificator> _movementPhysicsConfigModificator;
    std::shared_ptr<IMovementModifiersAffector> _externalModifiersAffector;
    std::shared_ptr<ICheatConfig> _cheatConfig;
    MovementPhysicsModifiers _modifiers;
    std::shared_ptr<SpeedReference> _speedReference;
    std::vector<AccelerationZone> _accelerationZones;
    // Parts of zones refused for an invalid duration: not tried again.
    std::vector<Engine::Vector2> _refusedZoneParts;
    Engine::Ref<MovementPhysicsLayout> _layout;
    // The layout's body, looked up once: it lives and goes with the layout's object.
    Engine::Ref<Engine::Rigidbody> _body;
    std::string _pilotName;
    float _acceleration = 0.0f;
    float _yaw = 0.0f;
    bool _reportedNoHorizontalSpeed = false;
};

}  // namespace KalvoraGames::Zelvane
