#pragma once

#include <memory>
#include <optional>

#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"
#include "game/Scripts/Airplane/IAirplaneLogic.h"
#include "game/Scripts/Airplane/IAirplanePhysicsController.h"
#include "game/Scripts/Airplane/IAirplanePilot.h"
#include "game/Scripts/Airplane/IAirplaneSoundController.h"
#include "game/Scripts/Airplane/Physics/MovementPhysics/SpeedReference.h"
#include "game/Scripts/CollisionRegistry/ICollidable.h"
#include "game/Scripts/CollisionRegistry/ICollisionRegistryService.h"
#include "game/Scripts/Interpolation/IInterpolationController.h"
#include "game/Scripts/Interpolation/IInterpolationService.h"
#include "game/Scripts/TransformReference/TransformReference.h"

namespace KalvoraGames::Zelvane {

// One plane of the race: its identity, pilot, physics pair, engine sound, speed record, the
// interpolation of its raw pose and its collidable in the collision registry (the obstacle
// body's main collider). Made and disposed by the airplane service.
class AirplaneLogic final : public IAirplaneLogic, public virtual KalvoraGames::IDisposable {
public:
    using EState = EAirplaneLogicState;

    AirplaneLogic(PlayerUniqueId playerId, AirplaneConfigId configId,
                  std::shared_ptr<CollisionRegistry::ICollisionRegistryService> collisionRegistryService,
                  std::shared_ptr<IInterpolationService> interpolationService,
                  std::shared_ptr<IAirplanePilot> airplanePilot,
                  std::shared_ptr<IAirplanePhysicsController> physicsController,
                  std::shared_ptr<IAirplaneSoundController> soundController,
                  std::shared_ptr<KalvoraGames::Zelvane::SpeedReference> speedReference,
                  std::shared_ptr<KalvoraGames::Zelvane::TransformReference> transformReference);
    ~AirplaneLogic() override;

    PlayerUniqueId PlayerId() const override { return _playerId; }
    AirplaneConfigId ConfigId() const override { return _configId; }
    std::shared_ptr<IAirplanePhysicsController> PhysicsController() const override {
        return _physicsController;
    }
    std::shared_ptr<IAirplaneSoundController> SoundController() const override { return _soundController; }
    std::shared_ptr<IAirplanePilot> AirplanePilot() const override { return _airplanePilot; }
    std::shared_ptr<const ITransformReference> InterpolatedTransformReference() const override;
    EState State() const override { return _state; }
    // The interpolated pose, as the camera follows it.
    std::shared_ptr<const ITransformReference> TransformReference() const override {
        return InterpolatedTransformReference();
    }
    std::shared_ptr<const ISpeedReference> SpeedReference() const override { return _speedReference; }
    float CameraOffsetFactor() const override { return 1.0f; }

    // Resets the physics pair, then jumps the drawn pose to the obstacle body's new pose.
    void ResetSimulation(const Engine::Vector3& movementPosition,
                         const std::optional<Engine::Vector3>& movementVelocity) override;
    // Config id, player id, movement position and velocity (always present).
    void SaveData(AirplaneLogicSaveData& saveData) const override;
    // Reports each collider the obstacle body touched since the last call, then clears them.
    void RegisterCollisions() override;
    // Leaves the interpolation and the collision registry; a second call does nothing.
    void Dispose() override;

    const std::shared_ptr<CollisionRegistry::ICollidable>& PhysicsObstacleControllerCollidable() const {
        return _physicsObstacleControllerCollidable;
    }
    // The raw pose the obstacle body writes.
    const std::shared_ptr<KalvoraGames::Zelvane::TransformReference>& RawTransformReference() const {
        return _transformReference;
    }

private:
    void LogLifetime(const char* what) const;

    std::shared_ptr<CollisionRegistry::ICollisionRegistryService> _collisionRegistryService;
    std::shared_ptr<IInterpolationService> _interpolationService;
    std::shared_ptr<IInterpolationController> _interpolationController;
    std::shared_ptr<CollisionRegistry::ICollidable> _physicsObstacleControllerCollidable;
    std::shared_ptr<KalvoraGames::Zelvane::SpeedReference> _speedReference;
    std::shared_ptr<KalvoraGames::Zelvane::TransformReference> _transformReference;
    std::shared_ptr<IAirplanePhysicsController> _physicsController;
    std::shared_ptr<IAirplaneSoundController> _soundController;
    PlayerUniqueId _playerId;
    AirplaneConfigId _configId;
    std::shared_ptr<IAirplanePilot> _airplanePilot;
    EState _state = EState::NotInited;
};

}  // namespace KalvoraGames::Zelvane
