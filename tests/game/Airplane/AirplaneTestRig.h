/*
 * Puts objects whose state a test can set and read in the place of track, physics, views and
 * sounds, and wires them to the real services in Rig. A test calls AddPlane, which makes a pilot
 * and has the airplane service create the plane; the service then asks the fakes for its parts,
 * and they record what they were asked. A plane is moved by setting the numbers of its fake
 * physics controller, reached through PhysicsOf. The order of the members in Rig matters, because
 * several services are built from members declared before them.
 */
#pragma once

// Fakes and a small race world for the airplane, match and checkpoint tests: the real game
// loop, events, collision registry, interpolation and airplane service over recording
// fakes of the track, the physics pipeline, the views and the sounds.

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/SceneObject.h"
#include "framework/pooling/Runtime/EReturnToPoolResult.h"
#include "game/Scripts/Airplane/AirplaneService.h"
#include "game/Scripts/Airplane/Physics/ObstaclesPhysics/ObstaclesPhysicsController.h"
#include "game/Scripts/Airplane/Physics/ObstaclesPhysics/ObstaclesPhysicsLayout.h"
#include "game/Scripts/Airplane/Pilots/AirplanePilot.h"
#include "game/Scripts/CollisionRegistry/CollisionRegistryService.h"
#include "game/Scripts/GameException.h"
#include "game/Scripts/GameLoop/GameLoopService.h"
#include "game/Scripts/GlobalEvents/GameEvents.h"
#include "game/Scripts/Installers/Level/LevelInstaller.h"
#include "game/Scripts/Interpolation/InterpolationService.h"
#include "game/Scripts/Misc/SequentialUpdate.h"
#include "tests/game/Config/ConfigTestDatabase.h"
#include "tests/support/TestEngine.h"

namespace AirplaneTestRig {

using namespace KalvoraGames::Zelvane;

// The getters read the public fields at each call, so a test may change the length or the points
// after planes were made. What has no field here answers with null, zero or an empty list.
class FakeTrackService final : public ITrackService {
public:
    double Length = 1000.0;
    float Width = 40.0f;
    std::vector<CheckPoint> Points;
    std::vector<StartPointData> StartPoints;
    // Runs whenever a progress is asked for.
    std::function<void()> OnProgressAsked;

    const std::vector<CheckPoint>& CheckPoints() const override { return Points; }
    Engine::Spline* SplineComponent() const override { return nullptr; }
    double TrackLength() const override { return Length; }
    float TrackWidth() const override { return Width; }
    float SoftBorderThickness() const override { return 0.0f; }
    float SoftBorderLerpFactor() const override { return 0.0f; }
    Engine::Component* FinishViewLayout() const override { return nullptr; }
    std::vector<StartPointData> GenerateMovementStartTrackPoints(int, float, Engine::Vector2) override {
        return {};
    }
    void SetStartPoints(const std::vector<StartPointData>& points) override { StartPoints = points; }
    // Returns the live list and not a copy, so replacing the start points while a caller is still
    // walking through them would invalidate its iterators.
    const std::vector<StartPointData>& GetMovementStartPoints() const override { return StartPoints; }
    Engine::Vector3 GetPlayerMovementStartPoint() const override { return {}; }
    Engine::Quaternion GetPlayerStartRotation() const override { return Engine::Quaternion::identity(); }
    // World and track space are the same here, so the z of a plane is the distance it has
    // travelled.
    Engine::Vector3 WorldPointToTrackPoint(const Engine::Vector3& point) const override { return point; }
    double GetTrackProgress(float traveled) const override {
        // Runs before the result is worked out, so a hook that changes Length already affects this
        // answer.
        if (OnProgressAsked) {
            OnProgressAsked();
        }
        // A fraction from 0 to 1: with the default length of 1000, 250 gives 0.25 and 1200 is
        // clamped to 1. A length of zero or less gives 0, which avoids dividing by zero.
        return Length <= 0.0 ? 0.0 : std::clamp(traveled / Length, 0.0, 1.0);
    }
    bool IsCameraTrackNormalZone(double) const override { return false; }
    bool TryGetInsideAccelerationZone(double,
                                      const AccelerationZoneSerializedTableConfig*& zone) const override {
        // Cleared although the answer is no, so the caller doesn't go on using a zone from an
        // earlier call.
        zone = nullptr;
        return false;
    }
    Engine::Task<> InitializeTrack(const ConfigTables::TrackConfig*) override {
        return Engine::Task<>::CompletedTask();
    }
};

// Hands out obstacle bodies made on the spot: a trigger box with its kinematic body.
class FakePoolService final : public ISceneObjectPoolService {
public:
    std::vector<std::vector<std::string>> CachedKeys;

    // This overload and both asynchronous ones end in the Get that takes a pose, so objects are
    // built in a single place.
    std::shared_ptr<Engine::SceneObject> Get(const std::string& key, Engine::Transform* parent) override {
        return Get(key, Engine::Vector3::zero(), Engine::Quaternion::identity(), parent);
    }
    Engine::Task<std::shared_ptr<Engine::SceneObject>> GetAsync(const std::string& key,
                                                                Engine::Transform* parent) override {
        co_return Get(key, parent);
    }
    // The pose parameters are unnamed and not applied; the key only becomes the name of the
    // object.
    std::shared_ptr<Engine::SceneObject> Get(const std::string& key, const Engine::Vector3&,
                                             const Engine::Quaternion&, Engine::Transform* parent) override {
        auto object = Engine::SceneObject::Create(key, parent);
        auto* body = object->AddComponent<Engine::Rigidbody>();
        auto* box = object->AddComponent<Engine::BoxCollider>();
        box->SetIsTrigger(true);
        auto* layout = object->AddComponent<ObstaclesPhysicsLayout>();
        // The references are filled in by hand because the object is built from nothing and not
        // cloned from a prototype that already has them.
        layout->Rigidbody = Engine::Ref<Engine::Rigidbody>(body);
        layout->Collider = Engine::Ref<Engine::Collider>(box);
        return object;
    }
    Engine::Task<std::shared_ptr<Engine::SceneObject>> GetAsync(const std::string& key,
                                                                const Engine::Vector3&,
                                                                const Engine::Quaternion&,
                                                                Engine::Transform* parent) override {
        co_return Get(key, parent);
    }
    Engine::Task<> CacheAssetPrototypesAsync(const std::vector<std::string>& keys,
                                             std::shared_ptr<KalvoraGames::Base::IProgress<float>>) override {
        // Each request is kept as a list of its own, so a test sees both the number of requests
        // and the order of keys within one.
        CachedKeys.push_back(keys);
        return Engine::Task<>::CompletedTask();
    }
    std::shared_ptr<Engine::SceneObject> GetTemplate(const std::string&) override { return nullptr; }
    KalvoraGames::Pooling::EReturnToPoolResult TryReturnToPool(
        const std::shared_ptr<Engine::SceneObject>&) override {
        // Nothing is kept for reuse: Get makes a new object each time, whatever was returned
        // before.
        return KalvoraGames::Pooling::EReturnToPoolResult::Ok;
    }
};

// A physics pair whose movement pose is set by hand; with an obstacle body when asked.
class FakePhysicsController final : public IAirplanePhysicsController {
public:
    std::shared_ptr<IAirplanePilot> Pilot;
    // Stays null unless the service was told to make obstacle bodies, so users of it have to
    // check.
    std::shared_ptr<ObstaclesPhysicsController> Obstacle;
    // Together with Side this is the whole pose: Position gives Side as x and Traveled as z, and
    // ResetSimulation reads them back the same way and drops y. A reset to (3, 0, 40) gives Side 3
    // and Traveled 40.
    float Traveled = 0.0f;
    float Side = 0.0f;
    // Empty after a reset without a velocity, but also before the first reset; ResetCount tells
    // the two apart.
    std::optional<Engine::Vector3> LastResetVelocity;
    int ResetCount = 0;

    std::shared_ptr<IAirplanePilot> AirplanePilot() const override { return Pilot; }
    Engine::Vector3 Position() const override { return {Side, 0.0f, Traveled}; }
    Engine::Quaternion Rotation() const override { return Engine::Quaternion::identity(); }
    float TraveledDistance() const override { return Traveled; }
    float Strafe() const override { return Side; }
    std::shared_ptr<MovementPhysicsController> MovementController() const override { return nullptr; }
    std::shared_ptr<ObstaclesPhysicsController> ObstacleController() const override { return Obstacle; }
    void ResetSimulation(const Engine::Vector3& movementPosition,
                         const std::optional<Engine::Vector3>& movementVelocity) override {
        Side = movementPosition.x;
        Traveled = movementPosition.z;
        LastResetVelocity = movementVelocity;
        ++ResetCount;
    }
    void ClearTriggeredColliders() override {
        if (Obstacle != nullptr) {
            Obstacle->ClearTriggeredColliders();
        }
    }
};

class FakePhysicsService final : public IAirplanePhysicsService {
public:
    explicit FakePhysicsService(std::shared_ptr<FakePoolService> pool, std::shared_ptr<ITrackService> track)
        : _pool(std::move(pool)), _track(std::move(track)) {}

    // Read in each CreateController call, so planes made earlier don't gain a body when it is
    // switched on.
    bool WithObstacleBodies = false;
    // An entry leaves only through DisposeController, so an empty list after a creation shows that
    // the pair was disposed. Created, in contrast, only grows.
    std::vector<std::shared_ptr<FakePhysicsController>> Live;
    int Created = 0;
    int Walls = 0;
    bool Disposed = false;

    std::shared_ptr<IAirplanePhysicsController> CreateController(
        std::shared_ptr<IAirplanePilot> airplanePilot, const ConfigTables::AirplanePhysConfig& physicsConfig,
        const ConfigTables::MovementModifiersClampConfig&, std::shared_ptr<SpeedReference> speedReference,
        std::shared_ptr<TransformReference> transformReference,
        std::shared_ptr<IMovementPhysicsConfigModificator>,
        std::shared_ptr<IMovementModifiersAffector>) override {
        auto controller = std::make_shared<FakePhysicsController>();
        // Copied and not moved, because the pilot is needed again below for its debug name.
        controller->Pilot = airplanePilot;
        // Only this branch passes on the transform and speed references. Without an obstacle body
        // nothing in the fake keeps them, so it can't write to them later.
        if (WithObstacleBodies) {
            controller->Obstacle = std::make_shared<ObstaclesPhysicsController>(
                physicsConfig, _pool, _track, std::move(transformReference), std::move(speedReference),
                nullptr, airplanePilot->DebugName());
        }
        ++Created;
        Live.push_back(controller);
        return controller;
    }
    void DisposeController(const std::shared_ptr<IAirplanePhysicsController>& controller) override {
        // Comparing the two pointer types compares the addresses they hold, so the entry is found
        // although the caller has only the interface. Null, or a controller disposed before,
        // matches nothing and is ignored.
        std::erase_if(Live, [&](const auto& entry) { return entry == controller; });
    }
    // Adds and doesn't assign, so a second call without DestroyWalls between them shows up as 4.
    void CreateWalls() override { Walls += 2; }
    void DestroyWalls() override { Walls = 0; }
    void Dispose() override { Disposed = true; }

private:
    std::shared_ptr<FakePoolService> _pool;
    std::shared_ptr<ITrackService> _track;
};

class FakeViewService final : public IAirplaneViewService {
public:
    std::vector<std::string> Calls;

    std::shared_ptr<IAirplaneViewModel> CreateView(const ConfigTables::AirplaneViewConfig&,
                                                   const std::shared_ptr<IAirplaneLogic>& logic,
                                                   const std::string& pilotName) override {
        Calls.push_back("view " + logic->PlayerId().ToString() + " " + pilotName);
        // No view model is made, so code under test has to manage with a null one.
        return nullptr;
    }
    void LogicDisposed(const std::shared_ptr<IAirplaneLogic>& logic) override {
        // The state is read during the call, so the entry keeps what it was at that moment even if
        // the plane is disposed right after.
        Calls.push_back("disposed " + logic->PlayerId().ToString() +
                        (logic->State() == EAirplaneLogicState::Inited ? " inited" : " not inited"));
    }
    void Dispose() override { Calls.push_back("dispose"); }
};

class FakeSoundController final : public IAirplaneSoundController {
public:
    // Stays Inited even after Dispose, so it says nothing about the teardown; the Live count of
    // the service does.
    EAirplaneSoundControllerState State() const override { return EAirplaneSoundControllerState::Inited; }
    void HandleOnUpdate(float) override {}
    void PlayHit() override {}
    void PlayDestroy() override {}
    void Dispose() override {}
};

class FakeSoundService final : public IAirplaneSoundService {
public:
    int Live = 0;
    bool FailNext = false;

    std::shared_ptr<IAirplaneSoundController> CreateController(
        AirplaneConfigId, std::shared_ptr<IAirplanePilot>, std::shared_ptr<SpeedReference>,
        std::shared_ptr<const ITransformReference>) override {
        if (FailNext) {
            // Reset before the throw, so exactly one creation fails and later ones work again. The
            // failed one is not counted in Live.
            FailNext = false;
            throw GameException("no sound");
        }
        ++Live;
        return std::make_shared<FakeSoundController>();
    }
    void DisposeController(const std::shared_ptr<IAirplaneSoundController>& controller) override {
        // A plane whose sound was never made may pass null here, and that must not lower the
        // count.
        if (controller != nullptr) {
            --Live;
        }
    }
    void Dispose() override {}
};

// Derives from the game's own pilot base, so what ties a pilot to its plane and its service is the
// real code; only identity, configuration and steering are replaced, and the steering is always
// zero.
class FakePilot final : public AirplanePilot {
public:
    FakePilot(bool isUser, std::shared_ptr<const KalvoraGames::Zelvane::BotConfig> botConfig = nullptr)
        : _isUser(isUser), _botConfig(std::move(botConfig)), _name(isUser ? "User" : "Bot") {}

    std::shared_ptr<IMovementModifiersAffector> MovementModifiersAffector() const override { return nullptr; }
    bool IsUser() const override { return _isUser; }
    const std::string& DebugName() const override { return _name; }
    std::shared_ptr<const KalvoraGames::Zelvane::BotConfig> BotConfig() const override { return _botConfig; }
    float GetYaw() override { return 0.0f; }
    float GetAcceleration() override { return 0.0f; }

protected:
    void OnDispose() override {}

private:
    bool _isUser;
    std::shared_ptr<const KalvoraGames::Zelvane::BotConfig> _botConfig;
    // Has to be a member, since DebugName returns a reference to it.
    std::string _name;
};

// Both names must match rows in the tables below, or creating a plane fails on the missing row.
inline const AirplaneConfigId kPlane{AirplaneViewConfigId("view_a"), AirplanePhysConfigId("phys_a")};

// Maps a table name to its rows. The JSON library turns a list of pairs that begin with strings
// into an object, so each inner group is one row. The four asset keys are those the caching test
// expects.
inline std::map<std::string, std::vector<nlohmann::json>> Rows() {
    return {
        {"AirplaneViewConfig",
         {{{"name", "view_a"}, {"AssetKey", "view_key"}, {"ModelAssetKey", "model_key"}}}},
        {"AirplanePhysConfig",
         {{{"name", "phys_a"}, {"MovementAssetKey", "movement_key"}, {"ObstaclesAssetKey", "obstacle_key"}}}},
        {"MovementModifiersClampConfig", {{{"name", "clamp"}}}}};
}

// The airplane service in a level's game loop, over the fakes above.
class Rig {
public:
    // The factories hand out the shared fakes whatever parent they are given, so a test reaches
    // the very objects the service uses. They capture this, so the rig must not be copied or
    // moved. All members are initialised before this body runs, which lets it use those declared
    // further down.
    Rig() {
        Airplanes = std::make_shared<AirplaneService>(
            [this](Engine::Transform*) { return Physics; }, [this](Engine::Transform*) { return Views; },
            [this]() { return Sounds; }, Track, _gameLoop, Registry, Interpolation, Pool, Events);
    }
    // Users go before what they use: the airplane service works with interpolation, registry and
    // loop, and the registry and interpolation are themselves built on the loop, which therefore
    // goes last.
    ~Rig() {
        Airplanes->Dispose();
        Interpolation->Dispose();
        Registry->Dispose();
        _gameLoop->Dispose();
    }

    std::shared_ptr<IAirplaneLogic> AddPlane(
        int id, bool isUser, std::shared_ptr<const KalvoraGames::Zelvane::BotConfig> botConfig = nullptr) {
        auto pilot = std::make_shared<FakePilot>(isUser, std::move(botConfig));
        // Keeps the pilot alive as long as the rig, whether or not the plane holds on to it.
        _pilots.push_back(pilot);
        return Airplanes->CreateLogic(PlayerUniqueId(id), kPlane, pilot, nullptr);
    }
    FakePhysicsController& PhysicsOf(const std::shared_ptr<IAirplaneLogic>& logic) {
        // The cast is unchecked. It holds because FakePhysicsService makes the controllers of this
        // rig's planes, and it needs a plane that still has its controller.
        return static_cast<FakePhysicsController&>(*logic->PhysicsController());
    }
    IGameLoopService& GameLoop() { return *_gameLoop; }
    std::shared_ptr<IGameLoopService> GameLoopPtr() { return _gameLoop; }

    // Engine and tables come first, so they exist before any service is built and are destroyed
    // after the services.
    Testing::TestEngine Engine;
    ConfigTestDatabase::Scope Database{Rows()};

private:
    std::shared_ptr<SequentialUpdate> _relay = SequentialUpdate::Create();
    // Must stay between _relay, which it is built from, and Registry and Interpolation, which take
    // it. Members are initialised in the order of declaration, not of access, hence the private
    // block between two public ones.
    std::shared_ptr<GameLoopService> _gameLoop = MakeGameLoop(_relay);

    static std::shared_ptr<GameLoopService> MakeGameLoop(std::shared_ptr<SequentialUpdate> relay) {
        auto gameLoop = std::make_shared<GameLoopService>(std::move(relay));
        // Done before anyone receives the loop, so the update orders of a level are set when the
        // registry and interpolation are built on it.
        gameLoop->Initialize(LevelInstaller::BuildOrders());
        return gameLoop;
    }
    std::vector<std::shared_ptr<FakePilot>> _pilots;

public:
    std::shared_ptr<GameEvents> Events = std::make_shared<GameEvents>();
    std::shared_ptr<CollisionRegistry::CollisionRegistryService> Registry =
        std::make_shared<CollisionRegistry::CollisionRegistryService>(_gameLoop);
    std::shared_ptr<InterpolationService> Interpolation = std::make_shared<InterpolationService>(_gameLoop);
    std::shared_ptr<FakeTrackService> Track = std::make_shared<FakeTrackService>();
    std::shared_ptr<FakePoolService> Pool = std::make_shared<FakePoolService>();
    // Copies Pool and Track while being built, so both have to be declared above it; further up,
    // it would read pointers that don't exist yet.
    std::shared_ptr<FakePhysicsService> Physics = std::make_shared<FakePhysicsService>(Pool, Track);
    std::shared_ptr<FakeViewService> Views = std::make_shared<FakeViewService>();
    std::shared_ptr<FakeSoundService> Sounds = std::make_shared<FakeSoundService>();
    // Filled in the constructor body, once everything it is built from exists.
    std::shared_ptr<AirplaneService> Airplanes;
};

}  // namespace AirplaneTestRig
