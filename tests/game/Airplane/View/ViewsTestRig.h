/*
 * Lets a test steer planes, pilots, the frame loop and a track by writing public fields, which the
 * interface getters then report. WorldPool is different: it runs the real pooling classes over
 * templates made in memory, so its counts come from the pool itself. FakeLogic owns a FakePhysics
 * and a FakePilot, and the pilot points back to it weakly. Members with no field behind them
 * answer with null, zero, an empty result or a fixed value, so code under test that follows them
 * has to cope with that.
 */
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "framework/core/Services/IApplicationService.h"
#include "framework/pooling/Runtime/DefaultImplementaitons/DefaultSceneObjectFactory.h"
#include "framework/pooling/Runtime/DefaultImplementaitons/DictionaryPrototypeProvider.h"
#include "framework/pooling/Runtime/SceneObjectsPool.h"
#include "game/Scripts/Airplane/Bots/BotConfig.h"
#include "game/Scripts/Airplane/IAirplaneLogic.h"
#include "game/Scripts/Airplane/IAirplanePhysicsController.h"
#include "game/Scripts/Airplane/IAirplanePilot.h"
#include "game/Scripts/Airplane/Physics/MovementPhysics/SpeedReference.h"
#include "game/Scripts/GameLoop/GameLoopHandler.h"
#include "game/Scripts/GameLoop/IGameLoopService.h"
#include "game/Scripts/Pool/SceneObjectPoolService.h"
#include "game/Scripts/Track/ITrackService.h"
#include "game/Scripts/TransformReference/TransformReference.h"

// Small stand-ins for the race around the views, sounds, cameras and death features.
namespace ViewsTestRig {

namespace Z = KalvoraGames::Zelvane;

// A real world-object pool over templates kept in a dictionary; the templates are active
// objects under an inactive holder, so they stay asleep as prefabs do, while clones wake.
struct WorldPool {
    using Map = KalvoraGames::Pooling::DictionaryPrototypeProvider<Engine::SceneObject>::Map;

    // Shared with the prototype provider by pointer, so templates added after the pool is built
    // can still be found.
    std::shared_ptr<Map> templates = std::make_shared<Map>();
    // The pool gets this object's transform, so stash is declared above pool: it is built earlier
    // and released later.
    std::shared_ptr<Engine::SceneObject> stash = Engine::SceneObject::Create("Stash");
    // Parent of the templates, kept here so that it lives as long as they are needed.
    std::shared_ptr<Engine::SceneObject> holder = MakeHolder();
    std::shared_ptr<KalvoraGames::Pooling::SceneObjectsPool> pool =
        std::make_shared<KalvoraGames::Pooling::SceneObjectsPool>(
            std::make_shared<KalvoraGames::Pooling::DictionaryPrototypeProvider<Engine::SceneObject>>(
                templates),
            std::make_shared<KalvoraGames::Pooling::DefaultSceneObjectFactory>(), stash->transform());
    // Wraps the same pool, so objects taken through the service or through pool directly show up
    // in the same counts.
    std::shared_ptr<Z::SceneObjectPoolService> service = std::make_shared<Z::SceneObjectPoolService>(pool);

    // A new inactive template under the key (named after it); the caller adds components.
    Engine::SceneObject& AddTemplate(const std::string& key) {
        // The parent is given at creation, so the template sits under the inactive holder from its
        // first moment and has no chance to wake.
        auto object = Engine::SceneObject::Create(key, &holder->transform());
        (*templates)[key] = object;
        // The map shares ownership, so the reference is good while the entry stays. Adding the
        // same key again replaces the entry, so keys should be unique within a test.
        return *object;
    }
    // Caches the templates so the synchronous gets work.
    void Cache(std::vector<std::string> keys) { pool->CacheAssetPrototypesAsync(std::move(keys)).Forget(); }
    // Objects that were given back and wait for reuse. A key the pool has no entry for gives 0.
    int Idle(const std::string& key) const { return Count(pool->PoolInfo().AvailableObjectsStatistic, key); }
    // Objects taken and not yet given back; together with Idle it shows whether a failed or
    // finished operation returned what it took.
    int HandedOut(const std::string& key) const {
        return Count(pool->PoolInfo().TrackedObjectsStatistic, key);
    }

private:
    // Static because it runs as the initialiser of holder, before the whole struct has been built.
    static std::shared_ptr<Engine::SceneObject> MakeHolder() {
        auto holder = Engine::SceneObject::Create("Templates");
        holder->SetActive(false);
        return holder;
    }
    // A template so that one loop serves both statistics lists; an entry needs only a Key and a
    // Capacity, and the first match wins.
    template <class Pairs>
    static int Count(const Pairs& pairs, const std::string& key) {
        for (const auto& pair : pairs) {
            if (pair.Key == key) {
                return pair.Capacity;
            }
        }
        return 0;
    }
};

class FakeApplicationService final : public KalvoraGames::Core::IApplicationService {
public:
    // Set to true to let the code under test see the application closing.
    bool quitting = false;
    bool IsQuitting() const override { return quitting; }
    void SetTargetFrameRate(KalvoraGames::Core::EFrameRate) override {}
    void Dispose() override {}
};

// Keeps the frame-update subscribers and runs them on request.
class FakeGameLoop final : public Z::IGameLoopService {
public:
    // Kept in order of subscription. The order name is stored in the handler but does not sort the
    // list, so tests can't rely on it for the calling order.
    std::vector<std::shared_ptr<Z::GameLoopHandler>> updates;

    void RunUpdate(float deltaTime) {
        // Runs over a copy because an action may add or remove subscribers, which would invalidate
        // the iteration. A handler removed during the run is still called in it, and one that was
        // added waits for the next run.
        const auto handlers = updates;
        for (const auto& handler : handlers) {
            handler->Action(deltaTime);
        }
    }
    // True while at least one subscriber with the name is left, even if another with the same name
    // was removed.
    bool HasUpdate(EOrderName name) const {
        for (const auto& handler : updates) {
            if (handler->OrderName == name) {
                return true;
            }
        }
        return false;
    }
    // The returned handler is the token that RemoveUpdate needs later.
    Handler AddUpdate(EOrderName orderName, Action action) override {
        auto handler = std::make_shared<Z::GameLoopHandler>(orderName, std::move(action));
        updates.push_back(handler);
        return handler;
    }
    // Fixed and late subscriptions are dropped: the caller gets a null handler and its action is
    // not run.
    Handler AddFixedUpdate(EOrderName, Action) override { return nullptr; }
    Handler AddLateUpdate(EOrderName, Action) override { return nullptr; }
    bool RemoveUpdate(const Handler& handler) override {
        for (auto it = updates.begin(); it != updates.end(); ++it) {
            // Compares pointers, not order names, so two subscribers with the same name can be
            // removed one by one.
            if (*it == handler) {
                updates.erase(it);
                // Returns at once because erase has made the iterator invalid. A handler that was
                // already removed falls through to false.
                return true;
            }
        }
        return false;
    }
    bool RemoveFixedUpdate(const Handler&) override { return false; }
    bool RemoveLateUpdate(const Handler&) override { return false; }
    void Initialize(const std::vector<OrderArgs>&) override {}
    void Dispose() override {}
};

class FakePhysics final : public Z::IAirplanePhysicsController {
public:
    // The raw pose, kept apart from FakeLogic's interpolated one. Giving the two different values
    // shows which of them a feature reads.
    Engine::Vector3 position;
    Engine::Quaternion rotation = Engine::Quaternion::identity();
    float traveled = 0.0f;

    std::shared_ptr<Z::IAirplanePilot> AirplanePilot() const override { return nullptr; }
    Engine::Vector3 Position() const override { return position; }
    Engine::Quaternion Rotation() const override { return rotation; }
    float TraveledDistance() const override { return traveled; }
    float Strafe() const override { return 0.0f; }
    std::shared_ptr<Z::MovementPhysicsController> MovementController() const override { return nullptr; }
    std::shared_ptr<Z::ObstaclesPhysicsController> ObstacleController() const override { return nullptr; }
    // Leaves position, rotation and traveled as the test wrote them.
    void ResetSimulation(const Engine::Vector3&, const std::optional<Engine::Vector3>&) override {}
    void ClearTriggeredColliders() override {}
};

class FakePilot final : public Z::IAirplanePilot {
public:
    bool isUser = false;
    std::string debugName = "pilot";
    // Null unless the test sets it.
    std::shared_ptr<const Z::BotConfig> botConfig;
    // Weak because the logic owns the pilot through a shared pointer; a strong link back would
    // form a cycle and neither would be freed.
    std::weak_ptr<Z::IAirplaneLogic> airplane;

    std::shared_ptr<Z::IMovementModifiersAffector> MovementModifiersAffector() const override {
        return nullptr;
    }
    // Gives null once the plane is gone, and also for a pilot that was not linked by
    // FakeLogic::Make.
    std::shared_ptr<Z::IAirplaneLogic> CurrentAirplane() const override { return airplane.lock(); }
    std::shared_ptr<Z::IAirplaneService> AirplaneService() const override { return nullptr; }
    // Ignores the plane it is given, so CurrentAirplane does not change here.
    void InitializeFlight(std::shared_ptr<Z::IAirplaneLogic>, std::shared_ptr<Z::ITrackService>,
                          std::shared_ptr<Z::IAirplaneService>) override {}
    std::shared_ptr<const Z::BotConfig> BotConfig() const override { return botConfig; }
    bool IsUser() const override { return isUser; }
    const std::string& DebugName() const override { return debugName; }
    float GetYaw() override { return 0.0f; }
    float GetAcceleration() override { return 0.0f; }
    void SaveData(Z::PilotSaveData&) const override {}
    void Dispose() override {}
    void Update(float) override {}
};

// A plane whose poses and speeds the test writes directly.
class FakeLogic final : public Z::IAirplaneLogic {
public:
    // "jet" is also the name of the working row in the view service's test config.
    Z::AirplaneConfigId configId{Z::AirplaneViewConfigId("jet"), Z::AirplanePhysConfigId("phys")};
    std::shared_ptr<FakePhysics> physics = std::make_shared<FakePhysics>();
    std::shared_ptr<FakePilot> pilot = std::make_shared<FakePilot>();
    // Starts at the origin, unturned and at scale one. Tests change it in place, so holders of the
    // pointer see the new pose without asking again.
    std::shared_ptr<Z::TransformReference> interpolated = std::make_shared<Z::TransformReference>(
        Engine::Vector3::zero(), Engine::Quaternion::identity(), Engine::Vector3::one());
    std::shared_ptr<Z::SpeedReference> speed = std::make_shared<Z::SpeedReference>();
    // Written directly by tests, for example to Disposed; no method here changes it.
    Z::EAirplaneLogicState state = Z::EAirplaneLogicState::Inited;

    // Planes are made here and not with a bare make_shared, because the pilot's link back needs a
    // shared pointer that does not exist yet during construction.
    static std::shared_ptr<FakeLogic> Make(const std::string& pilotName, bool isUser = false) {
        auto logic = std::make_shared<FakeLogic>();
        logic->pilot->debugName = pilotName;
        logic->pilot->isUser = isUser;
        logic->pilot->airplane = logic;
        return logic;
    }

    // The same id for all planes, so code that tells planes apart by player id would see them as
    // one.
    Z::PlayerUniqueId PlayerId() const override { return Z::PlayerUniqueId(1); }
    Z::AirplaneConfigId ConfigId() const override { return configId; }
    std::shared_ptr<Z::IAirplanePhysicsController> PhysicsController() const override { return physics; }
    std::shared_ptr<Z::IAirplaneSoundController> SoundController() const override { return nullptr; }
    std::shared_ptr<Z::IAirplanePilot> AirplanePilot() const override { return pilot; }
    std::shared_ptr<const Z::ITransformReference> InterpolatedTransformReference() const override {
        return interpolated;
    }
    Z::EAirplaneLogicState State() const override { return state; }
    void ResetSimulation(const Engine::Vector3&, const std::optional<Engine::Vector3>&) override {}
    void SaveData(Z::AirplaneLogicSaveData&) const override {}
    void RegisterCollisions() override {}
    // The same object as InterpolatedTransformReference, so a test can't use this fake to tell
    // which of the two was read.
    std::shared_ptr<const Z::ITransformReference> TransformReference() const override { return interpolated; }
    std::shared_ptr<const Z::ISpeedReference> SpeedReference() const override { return speed; }
    float CameraOffsetFactor() const override { return 1.0f; }
};

// A track with a spline, a length, camera normal parts and a finish layout, as the test sets them.
class FakeTrack final : public Z::ITrackService {
public:
    // Not owned, and null until the test sets it; the spline has to outlive its use through the
    // track.
    Engine::Spline* spline = nullptr;
    double length = 0.0;
    Engine::Component* finishLayout = nullptr;
    // Parts (from, to) of normalised progress.
    std::vector<std::pair<double, double>> cameraNormalParts;

    const std::vector<Z::CheckPoint>& CheckPoints() const override { return _checkPoints; }
    Engine::Spline* SplineComponent() const override { return spline; }
    double TrackLength() const override { return length; }
    float TrackWidth() const override { return 10.0f; }
    float SoftBorderThickness() const override { return 0.0f; }
    float SoftBorderLerpFactor() const override { return 0.0f; }
    Engine::Component* FinishViewLayout() const override { return finishLayout; }
    std::vector<Z::StartPointData> GenerateMovementStartTrackPoints(int, float, Engine::Vector2) override {
        return {};
    }
    void SetStartPoints(const std::vector<Z::StartPointData>&) override {}
    const std::vector<Z::StartPointData>& GetMovementStartPoints() const override { return _startPoints; }
    Engine::Vector3 GetPlayerMovementStartPoint() const override { return {}; }
    Engine::Quaternion GetPlayerStartRotation() const override { return Engine::Quaternion::identity(); }
    // Returns the point unchanged, so world and track coordinates are the same here.
    Engine::Vector3 WorldPointToTrackPoint(const Engine::Vector3& point) const override { return point; }
    // With a length of 200, a distance of 50 gives 0.25. A length of zero gives 0 and avoids the
    // division. The result is not clamped: a distance of 300 gives 1.5.
    double GetTrackProgress(float traveled) const override { return length > 0.0 ? traveled / length : 0.0; }
    bool IsCameraTrackNormalZone(double d) const override {
        for (const auto& [from, to] : cameraNormalParts) {
            // Both ends are excluded: for a part (0.2, 0.4), 0.3 is inside while 0.2 and 0.4 are
            // not. Parts may overlap, as one match is enough.
            if (from < d && d < to) {
                return true;
            }
        }
        return false;
    }
    bool TryGetInsideAccelerationZone(double,
                                      const Z::AccelerationZoneSerializedTableConfig*& zone) const override {
        // Cleared so that the caller is not left with a pointer from an earlier query.
        zone = nullptr;
        return false;
    }
    // The lone co_return makes this a coroutine with no work; the config is not read, so null will
    // do.
    Engine::Task<> InitializeTrack(const ConfigTables::TrackConfig*) override { co_return; }

private:
    // Empty lists held as members because the getters return references, which a local could not
    // back.
    std::vector<Z::CheckPoint> _checkPoints;
    std::vector<Z::StartPointData> _startPoints;
};

}  // namespace ViewsTestRig
