#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Motion/SplineSample.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Transform.h"
#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"
#include "game/Scripts/Airplane/Physics/MovementPhysics/SpeedReference.h"
#include "game/Scripts/Airplane/Physics/ObstaclesPhysics/ObstaclesPhysicsLayout.h"
#include "game/Scripts/Config/AirplanePhysConfig.h"
#include "game/Scripts/Pool/ISceneObjectPoolService.h"
#include "game/Scripts/Track/ITrackService.h"
#include "game/Scripts/TransformReference/TransformReference.h"

namespace KalvoraGames::Zelvane {

// The obstacle body of one plane: maps the movement pose (distance travelled, strafe)
// onto the track's spline, tilts it by eased roll and yaw angles that follow the sideways
// speed, writes that world pose into the plane's transform reference and moves a
// kinematic trigger body there. Angles in degrees.
class ObstaclesPhysicsController final : public virtual KalvoraGames::IDisposable {
public:
    // The movement pose handed in each step.
    struct PhysicsData {
        // Movement-space z (distance along the track).
        float Travel = 0.0f;
        // Movement-space x (sideways offset from the centre line).
        float Strafe = 0.0f;
        Engine::Vector3 MovementVelocity;

        PhysicsData() = default;
        PhysicsData(const Engine::Vector3& position, const Engine::Vector3& velocity)
            : Travel(position.z), Strafe(position.x), MovementVelocity(velocity) {}
    };

    // Takes a layout from the pool by the row's ObstaclesAssetKey and prepares it under
    // parent. The row must outlive the controller.
    ObstaclesPhysicsController(const ConfigTables::AirplanePhysConfig& config,
                               std::shared_ptr<ISceneObjectPoolService> poolService,
                               std::shared_ptr<ITrackService> trackService,
                               std::shared_ptr<TransformReference> transformReference,
                               std::shared_ptr<SpeedReference> speedReference, Engine::Transform* parent,
                               std::string pilotName);
    ~ObstaclesPhysicsController() override;

    Engine::Collider* MainCollider() const;
    // Empty while the layout is gone.
    const std::vector<const Engine::Collider*>& TriggeredColliders() const;
    Engine::Rigidbody* Rigidbody() const;
    ObstaclesPhysicsLayout* Layout() const { return _layout.Get(); }
    Engine::Vector3 LayoutPosition() const;
    void SetLayoutPosition(const Engine::Vector3& position);
    Engine::Quaternion LayoutRotation() const;
    void SetLayoutRotation(const Engine::Quaternion& rotation);
    float Roll() const { return _roll; }
    float Yaw() const { return _yaw; }
    const PhysicsData& CurrentPhysicsData() const { return _physicsData; }

    void SetSimulationParameters(const Engine::Vector3& movementPosition,
                                 const Engine::Vector3& movementVelocity);
    // Computes the pose and moves the body there in the coming physics step.
    void Simulate(float deltaTime);
    // Places the body at once, angles 0, world speed direction reset to the track's.
    void ResetSimulation(const Engine::Vector3& movementPosition, const Engine::Vector3& movementVelocity);
    void ClearTriggeredColliders();
    // id / (sample count - 1), clamped to 0..1.
    double GetSplinePercentById(int id) const;
    // Returns the layout to the pool; nothing when it is already gone.
    void Dispose() override;

private:
    // False (sample untouched) when the track has no spline.
    bool SampleTrackByPhysicsData(Engine::Vector3& position, Engine::Vector3& up, Engine::Vector3& forward);
    void ComputeNextPosition(float deltaTime);
    void Teleport(const Engine::Vector3& position, const Engine::Quaternion& rotation);

    Engine::SplineSample _splineSample;
    // The track's table entry at the last sample: the next lookup starts there.
    std::size_t _trackEntry = 0;
    const ConfigTables::AirplanePhysConfig* _config;
    // The row's values of the tilt, read once: a loaded row never changes, and each read
    // through the table costs more than the step's arithmetic on it.
    float _maxHorizontalSpeed;
    float _rollAngle;
    float _yawAngle;
    float _lerpFactorRollAngleSpeed;
    float _lerpFactorYawAngleSpeed;
    std::shared_ptr<ISceneObjectPoolService> _poolService;
    std::shared_ptr<ITrackService> _trackService;
    std::shared_ptr<TransformReference> _transformReference;
    std::shared_ptr<SpeedReference> _speedReference;
    Engine::Ref<ObstaclesPhysicsLayout> _layout;
    PhysicsData _physicsData;
    float _roll = 0.0f;
    float _yaw = 0.0f;
    std::string _pilotName;
    bool _reportedNoHorizontalSpeed = false;
};

}  // namespace KalvoraGames::Zelvane
