/*
 * Rig builds its members in declaration order: engine and config rows, then the relay and game
 * loop, then the fakes, and last the services that take them. An engine step reaches the
 * SequentialUpdate relay, and GameLoopService passes it on to the subscribed services. Tests steer
 * this world through public fields of the fakes, such as Paused, Traveled or Planes, and read
 * results from the services or from what the fakes recorded. The destructor disposes the services
 * in reverse, with the game loop last.
 */
#pragma once

// A small race world for the obstacle, animation, trigger-point and level-design tests: the
// real game loop (driven by fixed steps of a TestEngine), collision registry, interpolation,
// obstacle and animation services, over a recording pool that builds templates on request,
// a view-behaviour factory without a container, and planes whose travelled distance and
// pilot are set by hand.

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "framework/pooling/Runtime/EReturnToPoolResult.h"
#include "game/Scripts/Airplane/IAirplaneService.h"
#include "game/Scripts/AnimatedComponent/AnimatedComponentService.h"
#include "game/Scripts/AnimatedTransform/AnimatedTransformService.h"
#include "game/Scripts/Cheats/ICheatConfig.h"
#include "game/Scripts/CollisionRegistry/CollisionRegistryService.h"
#include "game/Scripts/GameLoop/GameLoopService.h"
#include "game/Scripts/Installers/Level/LevelInstaller.h"
#include "game/Scripts/Interpolation/InterpolationService.h"
#include "game/Scripts/Misc/SequentialUpdate.h"
#include "game/Scripts/Obstacle/ObstacleService.h"
#include "game/Scripts/Track/ITrackService.h"
#include "game/Scripts/TrackFollower/TrackFollowerService.h"
#include "game/Scripts/TrackPoint/TrackPointService.h"
#include "tests/game/Config/ConfigTestDatabase.h"
#include "tests/support/SynchronousPoolService.h"
#include "tests/support/TestEngine.h"

namespace ObstacleTestRig {

using namespace KalvoraGames::Zelvane;

// Builds a fresh object per Get from the key's builder; a returned object is stashed
// (inactive) and handed out again by the next Get of its key.
class FakePoolService final : public Testing::SynchronousPoolService {
public:
    // Filled by the test before the first Get of a key; a key without a builder makes Get throw
    // std::out_of_range.
    std::map<std::string, std::function<std::shared_ptr<Engine::SceneObject>()>> Builders;
    // One entry per caching call, so back() is the latest batch with its keys in the order they
    // were passed.
    std::vector<std::vector<std::string>> CachedKeys;
    // Counts successful returns only; an object refused as foreign leaves it unchanged.
    int Returned = 0;

    std::shared_ptr<Engine::SceneObject> Get(const std::string& key, Engine::Transform* parent) override {
        std::shared_ptr<Engine::SceneObject> object;
        // The reference stays valid while the object is taken out, and a key seen for the first
        // time gets an empty stash here.
        auto& stash = _stash[key];
        if (!stash.empty()) {
            // The object returned last is handed out first. It was deactivated on return, so it
            // must be activated again, and it keeps whatever other state it had.
            object = stash.back();
            stash.pop_back();
            object->SetActive(true);
        } else {
            object = Builders.at(key)();
            // Ownership is recorded once, when the object is built, and survives each return, so a
            // reused object needs no new entry.
            _owned[object.get()] = key;
        }
        object->transform().SetParent(parent, true);
        return object;
    }
    Engine::Task<> CacheAssetPrototypesAsync(const std::vector<std::string>& keys,
                                             std::shared_ptr<KalvoraGames::Base::IProgress<float>>) override {
        // The keys are recorded without building or checking anything, so caching succeeds even
        // for keys that have no builder.
        CachedKeys.push_back(keys);
        return Engine::Task<>::CompletedTask();
    }
    std::shared_ptr<Engine::SceneObject> GetTemplate(const std::string&) override { return nullptr; }
    KalvoraGames::Pooling::EReturnToPoolResult TryReturnToPool(
        const std::shared_ptr<Engine::SceneObject>& object) override {
        // Lookup is by object address, so scene objects that were never handed out by Get are
        // refused, which is how placed layouts are told apart from pooled ones.
        const auto it = _owned.find(object.get());
        if (it == _owned.end()) {
            return KalvoraGames::Pooling::EReturnToPoolResult::FailedPoolIsNotOwner;
        }
        // Deactivated while stashed but not reparented; the next Get sets the parent anyway.
        object->SetActive(false);
        _stash[it->second].push_back(object);
        ++Returned;
        return KalvoraGames::Pooling::EReturnToPoolResult::Ok;
    }

private:
    // Maps each built object to its key, so a return can find the right stash. The raw pointers
    // serve only as identities and keep nothing alive.
    std::map<const Engine::SceneObject*, std::string> _owned;
    // Holds the returned objects and keeps them alive until they are reused or the pool goes away.
    std::map<std::string, std::vector<std::shared_ptr<Engine::SceneObject>>> _stash;
};

// Records released layouts; scene-placed ones are "not the pool's" and get a warning line.
class RecordingLayoutFactory final : public KalvoraGames::MVVM::IViewLayoutFactory {
public:
    // Non-owning pointers in release order. A layout released twice appears twice, so the size
    // reveals double disposal.
    std::vector<KalvoraGames::MVVM::ViewLayout*> Released;

    // Gives a finished task holding null, so this factory can take layouts back but cannot supply
    // one.
    Engine::Task<KalvoraGames::MVVM::ViewLayout*> Get(std::string) override {
        return Engine::Task<KalvoraGames::MVVM::ViewLayout*>::FromResult(nullptr);
    }
    // Nothing is destroyed or pooled here, which lets a test check afterwards that a placed layout
    // is still there.
    void Release(KalvoraGames::MVVM::ViewLayout* layout) override { Released.push_back(layout); }
};

// Builds an ObstacleViewBehaviour for whatever type is asked for, since the type index is ignored.
// The using declaration keeps the base class's other Create overloads visible, which the override
// would otherwise hide.
class FakeViewBehaviourFactory final : public KalvoraGames::MVVM::IViewBehaviourFactory {
public:
    using IViewBehaviourFactory::Create;
    // Shared by all behaviours made here, so the releases of every obstacle view end up in one
    // list.
    RecordingLayoutFactory Layouts;

    std::shared_ptr<KalvoraGames::MVVM::IViewBehaviour> Create(
        std::type_index, std::shared_ptr<KalvoraGames::MVVM::IViewModel> viewModel,
        KalvoraGames::MVVM::ViewLayout* layout) override {
        auto behaviour = std::make_shared<ObstacleViewBehaviour>();
        // The behaviour is given the addresses of this factory and of its Layouts, so the factory
        // must outlive the behaviours it creates.
        behaviour->Construct(this, &Layouts, std::move(viewModel), layout);
        return behaviour;
    }
};

class FakeCheatConfig final : public ICheatConfig {
public:
    // Read on each call of IsAnimationPaused, so a test can pause and resume in the middle of a
    // run.
    bool Paused = false;
    float SpeedMultiplier() const override { return 0.0f; }
    bool IsPlayerIndestructible() const override { return false; }
    bool IsAnimationPaused() const override { return Paused; }
};

// Only the travelled distance is real.
class FakePlanePhysics final : public IAirplanePhysicsController {
public:
    // Position is derived from this value as well: 25 places the plane at (0, 0, 25), so distance
    // and z cannot disagree.
    float Traveled = 0.0f;
    std::shared_ptr<IAirplanePilot> AirplanePilot() const override { return nullptr; }
    Engine::Vector3 Position() const override { return {0.0f, 0.0f, Traveled}; }
    Engine::Quaternion Rotation() const override { return Engine::Quaternion::identity(); }
    float TraveledDistance() const override { return Traveled; }
    float Strafe() const override { return 0.0f; }
    std::shared_ptr<MovementPhysicsController> MovementController() const override { return nullptr; }
    std::shared_ptr<ObstaclesPhysicsController> ObstacleController() const override { return nullptr; }
    void ResetSimulation(const Engine::Vector3&, const std::optional<Engine::Vector3>&) override {}
    void ClearTriggeredColliders() override {}
};

// Stands in for a whole plane with a pilot and a physics controller; the other controllers and
// references are null. The state is always Inited, whatever is called on it.
class FakePlane final : public IAirplaneLogic {
public:
    explicit FakePlane(std::shared_ptr<IAirplanePilot> pilot) : Pilot(std::move(pilot)) {}

    std::shared_ptr<IAirplanePilot> Pilot;
    // Kept under its concrete type so that a test can set Traveled; PhysicsController returns this
    // same object, so the services see the change at once.
    std::shared_ptr<FakePlanePhysics> Physics = std::make_shared<FakePlanePhysics>();

    std::shared_ptr<const ITransformReference> TransformReference() const override { return nullptr; }
    std::shared_ptr<const ISpeedReference> SpeedReference() const override { return nullptr; }
    float CameraOffsetFactor() const override { return 0.0f; }
    PlayerUniqueId PlayerId() const override { return PlayerUniqueId(0); }
    AirplaneConfigId ConfigId() const override { return {}; }
    std::shared_ptr<IAirplanePhysicsController> PhysicsController() const override { return Physics; }
    std::shared_ptr<IAirplaneSoundController> SoundController() const override { return nullptr; }
    std::shared_ptr<IAirplanePilot> AirplanePilot() const override { return Pilot; }
    std::shared_ptr<const ITransformReference> InterpolatedTransformReference() const override {
        return nullptr;
    }
    EAirplaneLogicState State() const override { return EAirplaneLogicState::Inited; }
    void ResetSimulation(const Engine::Vector3&, const std::optional<Engine::Vector3>&) override {}
    void SaveData(AirplaneLogicSaveData&) const override {}
    void RegisterCollisions() override {}
};

// Only the list of planes is real.
class FakeAirplaneService final : public IAirplaneService {
public:
    // Planes can be added directly or through Rig::AddPlane. UserPlayer stays null even when the
    // list is filled.
    std::vector<std::shared_ptr<IAirplaneLogic>> Planes;

    Engine::Task<> CacheTemplatesAsync(AirplaneConfigId) override { return Engine::Task<>::CompletedTask(); }
    std::shared_ptr<IAirplaneLogic> CreateLogic(PlayerUniqueId, AirplaneConfigId,
                                                std::shared_ptr<IAirplanePilot>,
                                                std::shared_ptr<IMovementPhysicsConfigModificator>) override {
        return nullptr;
    }
    std::shared_ptr<IAirplaneLogic> UserPlayer() const override { return nullptr; }
    void DisposeLogic(const std::shared_ptr<IAirplaneLogic>&) override {}
    void DisposeAllAirplanes() override {}
    bool IsFinishReached(const IAirplaneLogic&) const override { return false; }
    void ResetAirplanesToStartTrackPositions() override {}
    // Returns a separate vector, so a caller may loop over it while planes are added, though the
    // planes themselves are shared.
    std::vector<std::shared_ptr<IAirplaneLogic>> GetAirplanesCollectionCopy() const override {
        return Planes;
    }
    // Returns the live list; adding a plane can reallocate it and invalidate a loop in progress.
    const std::vector<std::shared_ptr<IAirplaneLogic>>& GetAirplanesInner() const override { return Planes; }
    void StartGame() override {}
    void FinishGame() override {}
    const ConfigTables::AirplaneViewConfig* GetAirplaneViewConfig(const AirplaneConfigId&) const override {
        return nullptr;
    }
    const ConfigTables::AirplanePhysConfig* GetAirplanePhysicsConfig(const AirplaneConfigId&) const override {
        return nullptr;
    }
    void SetSimulationBySaveData(const std::shared_ptr<IAirplaneLogic>&,
                                 const AirplaneLogicSaveData&) override {}
    void SetSimulationBySaveData(const std::vector<CheckPointSaveDataItem>&) override {}
};

// A track of the given length whose spline, when set, is a straight line along z.
class FakeTrackService final : public ITrackService {
public:
    double Length = 100.0;
    // Not owned: the test that sets it must keep the spline alive as long as it is used. Null
    // means a track without a spline.
    Engine::Spline* Spline = nullptr;
    std::vector<CheckPoint> Points;
    std::vector<StartPointData> StartPoints;

    const std::vector<CheckPoint>& CheckPoints() const override { return Points; }
    Engine::Spline* SplineComponent() const override { return Spline; }
    double TrackLength() const override { return Length; }
    float TrackWidth() const override { return 10.0f; }
    float SoftBorderThickness() const override { return 0.0f; }
    float SoftBorderLerpFactor() const override { return 0.0f; }
    Engine::Component* FinishViewLayout() const override { return nullptr; }
    std::vector<StartPointData> GenerateMovementStartTrackPoints(int, float, Engine::Vector2) override {
        return {};
    }
    void SetStartPoints(const std::vector<StartPointData>&) override {}
    const std::vector<StartPointData>& GetMovementStartPoints() const override { return StartPoints; }
    Engine::Vector3 GetPlayerMovementStartPoint() const override { return {}; }
    Engine::Quaternion GetPlayerStartRotation() const override { return Engine::Quaternion::identity(); }
    // Returns the point unchanged, so track space and world space are the same here.
    Engine::Vector3 WorldPointToTrackPoint(const Engine::Vector3& point) const override { return point; }
    double GetTrackProgress(float traveled) const override {
        // With a length of 100, 25 travelled gives 0.25 and 150 is capped at 1. A length of zero
        // or less gives 0 and avoids the division.
        return Length <= 0.0 ? 0.0 : std::clamp(traveled / Length, 0.0, 1.0);
    }
    bool IsCameraTrackNormalZone(double) const override { return false; }
    bool TryGetInsideAccelerationZone(double,
                                      const AccelerationZoneSerializedTableConfig*& zone) const override {
        // The out parameter is cleared even though the answer is false, so a caller never reads a
        // leftover pointer.
        zone = nullptr;
        return false;
    }
    Engine::Task<> InitializeTrack(const ConfigTables::TrackConfig*) override {
        return Engine::Task<>::CompletedTask();
    }
};

// Supplies the pool and game loop that ObstaclePhysicsService needs, so its creator only has to
// name the parent transform. Each Create builds a new service over the same two.
class PhysicsServiceFactory final : public ObstaclePhysicsService::Factory {
public:
    PhysicsServiceFactory(std::shared_ptr<ISceneObjectPoolService> pool,
                          std::shared_ptr<IGameLoopService> loop)
        : _pool(std::move(pool)), _loop(std::move(loop)) {}
    std::shared_ptr<ObstaclePhysicsService> Create(Engine::Transform* parent) override {
        return std::make_shared<ObstaclePhysicsService>(parent, _pool, _loop);
    }

private:
    std::shared_ptr<ISceneObjectPoolService> _pool;
    std::shared_ptr<IGameLoopService> _loop;
};

// Does the same for views and also passes on the behaviour factory, through which the rig records
// the released view layouts.
class ViewServiceFactory final : public ObstacleViewService::Factory {
public:
    ViewServiceFactory(std::shared_ptr<ISceneObjectPoolService> pool,
                       std::shared_ptr<KalvoraGames::MVVM::IViewBehaviourFactory> behaviours,
                       std::shared_ptr<IGameLoopService> loop)
        : _pool(std::move(pool)), _behaviours(std::move(behaviours)), _loop(std::move(loop)) {}
    std::shared_ptr<ObstacleViewService> Create(Engine::Transform* parent) override {
        return std::make_shared<ObstacleViewService>(parent, _pool, _behaviours, _loop);
    }

private:
    std::shared_ptr<ISceneObjectPoolService> _pool;
    std::shared_ptr<KalvoraGames::MVVM::IViewBehaviourFactory> _behaviours;
    std::shared_ptr<IGameLoopService> _loop;
};

// Maps a config table name to its rows. "rock" has a row in both obstacle tables and "slider" only
// in the animated transform table, so any other id can serve as a missing one. Each asset key is
// the name under which a test registers a pool builder.
inline std::map<std::string, std::vector<nlohmann::json>> Rows() {
    return {{"ObstaclePhysicsConfig", {{{"name", "rock"}, {"AssetKey", "rock_physics"}}}},
            {"ObstacleViewConfig", {{{"name", "rock"}, {"AssetKey", "rock_view"}}}},
            {"AnimatedTransformConfig", {{{"name", "slider"}, {"AssetKey", "slider_rig"}}}}};
}

// The services of one level, subscribed to the level's game loop in their real slots.
class Rig {
public:
    Rig() = default;
    // Services are disposed by hand before any member is destroyed, the last built first, so those
    // that depend on others go before them. Obstacles precedes the view and physics services
    // reached through it, and the game loop goes last because the others were built on it.
    ~Rig() {
        TrackPoints->Dispose();
        Followers->Dispose();
        Components->Dispose();
        Transforms->Dispose();
        Obstacles->Dispose();
        Obstacles->ViewService()->Dispose();
        Obstacles->PhysicsService()->Dispose();
        Interpolation->Dispose();
        Registry->Dispose();
        _gameLoop->Dispose();
    }

    // Returns the concrete fake, so the caller can keep it and move it through Physics->Traveled
    // while the service holds the same plane.
    std::shared_ptr<FakePlane> AddPlane(std::shared_ptr<IAirplanePilot> pilot) {
        auto plane = std::make_shared<FakePlane>(std::move(pilot));
        Airplanes->Planes.push_back(plane);
        return plane;
    }

    // Must stay the first member: the relay and the services are built after it and destroyed
    // before it.
    Testing::TestEngine Engine;
    // Declared ahead of the services, so the rows are in place while they are built and for as
    // long as they live.
    ConfigTestDatabase::Scope Database{Rows()};

private:
    // This private block sits between public members because initialisation follows declaration
    // order, and the services below need a finished loop.
    std::shared_ptr<SequentialUpdate> _relay = SequentialUpdate::Create();
    std::shared_ptr<GameLoopService> _gameLoop = MakeGameLoop(_relay);

    static std::shared_ptr<GameLoopService> MakeGameLoop(std::shared_ptr<SequentialUpdate> relay) {
        auto gameLoop = std::make_shared<GameLoopService>(std::move(relay));
        // The execution orders are set before the loop is handed out, so every service built below
        // meets an initialised loop.
        gameLoop->Initialize(LevelInstaller::BuildOrders());
        return gameLoop;
    }

public:
    // The same object as _gameLoop, shown to tests only through its interface; the destructor uses
    // the concrete pointer to dispose it.
    std::shared_ptr<IGameLoopService> GameLoop = _gameLoop;
    std::shared_ptr<FakePoolService> Pool = std::make_shared<FakePoolService>();
    std::shared_ptr<FakeCheatConfig> Cheats = std::make_shared<FakeCheatConfig>();
    std::shared_ptr<FakeViewBehaviourFactory> Behaviours = std::make_shared<FakeViewBehaviourFactory>();
    std::shared_ptr<FakeAirplaneService> Airplanes = std::make_shared<FakeAirplaneService>();
    std::shared_ptr<FakeTrackService> Track = std::make_shared<FakeTrackService>();
    std::shared_ptr<CollisionRegistry::CollisionRegistryService> Registry =
        std::make_shared<CollisionRegistry::CollisionRegistryService>(_gameLoop);
    std::shared_ptr<InterpolationService> Interpolation = std::make_shared<InterpolationService>(_gameLoop);
    // Both factories and the service itself share the one Pool, so its counters cover caching as
    // well as obstacle physics layouts.
    std::shared_ptr<ObstacleService> Obstacles = std::make_shared<ObstacleService>(
        std::make_shared<PhysicsServiceFactory>(Pool, _gameLoop),
        std::make_shared<ViewServiceFactory>(Pool, Behaviours, _gameLoop), Registry, Interpolation, Pool);
    std::shared_ptr<AnimatedTransformService> Transforms =
        std::make_shared<AnimatedTransformService>(_gameLoop, Pool, Cheats);
    std::shared_ptr<AnimatedComponentService> Components =
        std::make_shared<AnimatedComponentService>(_gameLoop);
    std::shared_ptr<TrackFollowerService> Followers = std::make_shared<TrackFollowerService>(_gameLoop);
    // Built last because it takes the three services above it as well as the fake planes and
    // track.
    std::shared_ptr<TrackPointService> TrackPoints =
        std::make_shared<TrackPointService>(_gameLoop, Transforms, Components, Followers, Airplanes, Track);
};

}  // namespace ObstacleTestRig
