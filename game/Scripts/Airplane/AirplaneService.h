#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "foundation/Base/Runtime/Misc/ListSnapshot.h"
#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"
#include "game/Scripts/Airplane/AirplaneLogic.h"
#include "game/Scripts/Airplane/IAirplaneService.h"
#include "game/Scripts/Airplane/IAirplaneSoundService.h"
#include "game/Scripts/Airplane/IAirplaneViewService.h"
#include "game/Scripts/Airplane/Physics/IAirplanePhysicsService.h"
#include "game/Scripts/CollisionRegistry/ICollisionRegistryService.h"
#include "game/Scripts/GameLoop/IGameLoopService.h"
#include "game/Scripts/GlobalEvents/IGameEvents.h"
#include "game/Scripts/Interpolation/IInterpolationService.h"
#include "game/Scripts/Pool/ISceneObjectPoolService.h"
#include "game/Scripts/Track/ITrackService.h"

namespace KalvoraGames::Zelvane {

// The race's planes, in creation order. Builds a plane from its ids, pilot and
// modificator; places planes on the start grid or restores them from checkpoint data;
// turns the obstacle bodies' contacts into AirplaneCrashed events (fixed-step slots
// AirplaneRegisterCollisions and AirplaneResolveCollisions); raises and removes the
// track walls. Owns its root object "AirplaneService" and, under it, the physics
// pipeline and the view service; owns the sound service. Must be owned by a shared_ptr
// (pilots keep it).
class AirplaneService final : public IAirplaneService,
                              public virtual KalvoraGames::IDisposable,
                              public std::enable_shared_from_this<AirplaneService> {
public:
    // The services' factories (the composition passes the container's factories): the
    // physics pipeline and the view service are made under the given parent.
    using PhysicsServiceFactory = std::function<std::shared_ptr<IAirplanePhysicsService>(Engine::Transform*)>;
    using ViewServiceFactory = std::function<std::shared_ptr<IAirplaneViewService>(Engine::Transform*)>;
    using SoundServiceFactory = std::function<std::shared_ptr<IAirplaneSoundService>()>;

    AirplaneService(const PhysicsServiceFactory& airplanePhysicsServiceFactory,
                    const ViewServiceFactory& airplaneViewServiceFactory,
                    const SoundServiceFactory& airplaneSoundServiceFactory,
                    std::shared_ptr<ITrackService> trackService,
                    std::shared_ptr<IGameLoopService> gameLoopService,
                    std::shared_ptr<CollisionRegistry::ICollisionRegistryService> collisionRegistryService,
                    std::shared_ptr<IInterpolationService> interpolationService,
                    std::shared_ptr<ISceneObjectPoolService> sceneObjectPoolService,
                    std::shared_ptr<IGameEvents> gameEvents);
    ~AirplaneService() override;

    // Faults with GameException when a row of the plane is missing.
    Engine::Task<> CacheTemplatesAsync(AirplaneConfigId id) override;
    // Looks up every row the plane needs before it makes anything: a missing physics,
    // clamp or view row throws GameException naming it and leaves nothing behind.
    std::shared_ptr<IAirplaneLogic> CreateLogic(
        PlayerUniqueId playerId, AirplaneConfigId airplaneConfigId,
        std::shared_ptr<IAirplanePilot> airplanePilot,
        std::shared_ptr<IMovementPhysicsConfigModificator> movementPhysicsConfigModificator) override;
    std::shared_ptr<IAirplaneLogic> UserPlayer() const override;
    // A plane not in the list still has its parts disposed.
    void DisposeLogic(const std::shared_ptr<IAirplaneLogic>& airplaneLogic) override;
    void DisposeAllAirplanes() override;
    bool IsFinishReached(const IAirplaneLogic& airplaneLogic) const override;
    // Shuffles the start grid; the user plane takes a user point, the bots take bot points.
    void ResetAirplanesToStartTrackPositions() override;
    std::vector<std::shared_ptr<IAirplaneLogic>> GetAirplanesCollectionCopy() const override {
        return _logics;
    }
    const std::vector<std::shared_ptr<IAirplaneLogic>>& GetAirplanesInner() const override { return _logics; }
    void StartGame() override;
    void FinishGame() override;
    // The rows, or null with an error naming the id.
    const ConfigTables::AirplaneViewConfig* GetAirplaneViewConfig(const AirplaneConfigId& id) const override;
    const ConfigTables::AirplanePhysConfig* GetAirplanePhysicsConfig(
        const AirplaneConfigId& id) const override;
    void SetSimulationBySaveData(const std::shared_ptr<IAirplaneLogic>& logic,
                                 const AirplaneLogicSaveData& saveData) override;
    // Throws GameException "not found PlayerId: {0}" for an item without a plane; items
    // before it stay applied.
    void SetSimulationBySaveData(const std::vector<CheckPointSaveDataItem>& saveDataCollection) override;
    // Disposes every plane and the three services, leaves the game loop and destroys the
    // root; a second call does nothing.
    void Dispose() override;

    Engine::SceneObject* LayoutParent() const { return _layoutParent.Get(); }

private:
    void HandleRegisterCollisions(float deltaTime);
    void HandleResolveCollisions(float deltaTime);

    std::shared_ptr<IGameLoopService> _gameLoopService;
    std::shared_ptr<ITrackService> _trackService;
    std::shared_ptr<CollisionRegistry::ICollisionRegistryService> _collisionRegistryService;
    std::shared_ptr<IAirplanePhysicsService> _airplanePhysicsService;
    std::shared_ptr<IAirplaneViewService> _airplaneViewService;
    std::shared_ptr<IAirplaneSoundService> _airplaneSoundService;
    std::shared_ptr<IInterpolationService> _interpolationService;
    std::shared_ptr<ISceneObjectPoolService> _sceneObjectPoolService;
    std::shared_ptr<IGameEvents> _gameEvents;
    // Every entry is an AirplaneLogic made here.
    std::vector<std::shared_ptr<IAirplaneLogic>> _logics;
    Base::ListSnapshot<std::shared_ptr<IAirplaneLogic>> _logicsSnapshot;
    IGameLoopService::Handler _registerCollisionsHandler;
    IGameLoopService::Handler _resolveCollisionsHandler;
    Engine::Ref<Engine::SceneObject> _layoutParent;
    bool _disposed = false;
};

}  // namespace KalvoraGames::Zelvane
