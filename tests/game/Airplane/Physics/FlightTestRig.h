/*
 * Supplies the config rows and fakes that the flight physics tests share, so that forces and
 * speeds can be worked out by hand. The row builders feed a config database scope, from which Phys
 * and Clamp then read typed rows. The pool, track, cheat and game loop fakes are handed to the
 * code under test through its interfaces, while their public fields let a test change inputs or
 * inspect results at any time. Track space equals world space here, with x across the track and z
 * along it.
 */
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Math/Vector2.h"
#include "engine/Motion/Spline.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/SceneObject.h"
#include "framework/pooling/Runtime/EReturnToPoolResult.h"
#include "game/Scripts/Airplane/Physics/MovementPhysics/MovementPhysicsLayout.h"
#include "game/Scripts/Airplane/Physics/ObstaclesPhysics/ObstaclesPhysicsLayout.h"
#include "game/Scripts/Cheats/ICheatConfig.h"
#include "game/Scripts/Config/AirplanePhysConfig.h"
#include "game/Scripts/Config/MovementModifiersClampConfig.h"
#include "game/Scripts/GameLoop/GameLoopHandler.h"
#include "game/Scripts/GameLoop/IGameLoopService.h"
#include "game/Scripts/Pool/ISceneObjectPoolService.h"
#include "game/Scripts/Track/ITrackService.h"
#include "tests/game/Config/ConfigTestDatabase.h"
#include "tests/support/SynchronousPoolService.h"

namespace FlightTestRig {

using nlohmann::json;

// A constant curve over 0..1.
inline json Constant(float value) {
    // Each key holds time, value and two slopes. Zero slopes at both ends keep the curve at the
    // value in between as well.
    return json::array({json::array({0, value, 0, 0}), json::array({1, value, 0, 0})});
}

// A physics row "phys" with mass 1 and flat curves; fields can be replaced.
inline json PhysRow(const json& overrides = json::object()) {
    // With mass 1 a force changes speed by force x step: the full acceleration force of 100 over
    // 0.02 s adds 2. The two asset keys are what the scene pool fake receives, and "obstacles"
    // must match the text it compares with.
    json row = {{"name", "phys"},
                {"MovementAssetKey", "movement"},
                {"ObstaclesAssetKey", "obstacles"},
                {"BaseSpeed", 10},
                {"MaxSpeed", 30},
                {"AccelerationForce", 100},
                {"AccelerationCurve", Constant(1)},
                {"DecelerationForce", 50},
                {"DecelerationCurve", Constant(1)},
                {"RollAngle", 30},
                {"YawAngle", 20},
                {"LerpFactorRollAngleSpeed", 100},
                {"LerpFactorYawAngleSpeed", 100},
                {"MaxHorizontalSpeed", 10},
                {"HorizontalAccelerationForce", 30},
                {"HorizontalSpeedCurve", Constant(1)},
                {"Mass", 1}};
    // A key that already exists is replaced, a new one is added. Passing MaxSpeed 9, for example,
    // leaves BaseSpeed at 10 and so turns the speed range around.
    for (const auto& [key, value] : overrides.items()) {
        row[key] = value;
    }
    return row;
}

inline json ClampRow() {
    // The ranges are wide enough for the zone tests: a max speed multiplier of 1 + 0.5 = 1.5 lies
    // inside 0.5..3 and is not cut.
    return {{"name", "clamp"},
            {"MaxSpeedMultiplierRange", {0.5, 3}},
            {"BaseSpeedMultiplierRange", {0.5, 3}},
            {"AccelerationMultiplierRange", {0.5, 3}},
            {"DecelerationMultiplierRange", {0.5, 3}}};
}

inline const ConfigTables::AirplanePhysConfig& Phys(const std::string& name = "phys") {
    // Needs a live ConfigTestDatabase::Scope that holds a row of this name, because the result is
    // dereferenced without a check.
    return *ConfigTables::AirplanePhysConfig::GetEntity(std::string_view(name));
}
inline const ConfigTables::MovementModifiersClampConfig& Clamp() {
    // Takes the row by position, not by name, so the database scope must hold at least one clamp
    // row.
    return ConfigTables::MovementModifiersClampConfig::GetEntity(0);
}

class TestCheatConfig final : public KalvoraGames::Zelvane::ICheatConfig {
public:
    // Zero adds no speed, so tests that don't touch the cheat see plain physics.
    float speedMultiplier = 0.0f;
    float SpeedMultiplier() const override { return speedMultiplier; }
    bool IsPlayerIndestructible() const override { return false; }
    bool IsAnimationPaused() const override { return false; }
};

// Builds the movement and obstacle-body templates in place of the world pool: a fresh
// object per Get, returned objects recorded and deactivated.
class FakeScenePool final : public Testing::SynchronousPoolService {
public:
    std::vector<std::shared_ptr<Engine::SceneObject>> handedOut;
    // No check for repeats: an object returned twice is listed twice, which is how the tests
    // notice a double disposal.
    std::vector<std::shared_ptr<Engine::SceneObject>> returned;

    std::shared_ptr<Engine::SceneObject> Get(const std::string& key, Engine::Transform* parent) override {
        auto object = Engine::SceneObject::Create(key + "(Clone)", parent);
        // Body and collider must exist before the layout, since the layout's references are filled
        // in from them by hand.
        auto* body = object->AddComponent<Engine::Rigidbody>();
        auto* box = object->AddComponent<Engine::BoxCollider>();
        // Only this exact key gives an obstacle body; with any other key the object becomes a
        // movement body. The key comes from ObstaclesAssetKey in the physics row.
        if (key == "obstacles") {
            box->SetIsTrigger(true);
            auto* layout = object->AddComponent<KalvoraGames::Zelvane::ObstaclesPhysicsLayout>();
            layout->Rigidbody = Engine::Ref<Engine::Rigidbody>(body);
            layout->Collider = Engine::Ref<Engine::Collider>(box);
        } else {
            object->AddComponent<KalvoraGames::Zelvane::MovementPhysicsLayout>()->Rigidbody =
                Engine::Ref<Engine::Rigidbody>(body);
        }
        // The list shares ownership, so a handed-out object stays alive and can be inspected even
        // after its controller has let go of it.
        handedOut.push_back(object);
        return object;
    }
    Engine::Task<> CacheAssetPrototypesAsync(const std::vector<std::string>&,
                                             std::shared_ptr<KalvoraGames::Base::IProgress<float>>) override {
        co_return;
    }
    std::shared_ptr<Engine::SceneObject> GetTemplate(const std::string&) override { return nullptr; }
    KalvoraGames::Pooling::EReturnToPoolResult TryReturnToPool(
        const std::shared_ptr<Engine::SceneObject>& object) override {
        // The object is switched off but not destroyed or reused; a later Get builds a new one.
        object->SetActive(false);
        returned.push_back(object);
        return KalvoraGames::Pooling::EReturnToPoolResult::Ok;
    }
    using ISceneObjectPoolService::Get;
};

// A track of the given numbers; the spline and zones are optional.
class FakeTrack final : public KalvoraGames::Zelvane::ITrackService {
public:
    // Progress is travel divided by length, so z = 200 gives 0.2. The width puts the edges at x =
    // -50 and x = 50, and a soft border of 20 starts 30 from the middle.
    double length = 1000.0;
    float width = 100.0f;
    float softBorderThickness = 20.0f;
    float softBorderLerpFactor = 50.0f;
    Engine::Spline* spline = nullptr;
    std::vector<KalvoraGames::Zelvane::AccelerationZoneSerializedTableConfig> zones;

    const std::vector<KalvoraGames::Zelvane::CheckPoint>& CheckPoints() const override {
        return _checkPoints;
    }
    Engine::Spline* SplineComponent() const override { return spline; }
    double TrackLength() const override { return length; }
    float TrackWidth() const override { return width; }
    float SoftBorderThickness() const override { return softBorderThickness; }
    float SoftBorderLerpFactor() const override { return softBorderLerpFactor; }
    Engine::Component* FinishViewLayout() const override { return nullptr; }
    std::vector<KalvoraGames::Zelvane::StartPointData> GenerateMovementStartTrackPoints(
        int, float, Engine::Vector2) override {
        return {};
    }
    void SetStartPoints(const std::vector<KalvoraGames::Zelvane::StartPointData>&) override {}
    const std::vector<KalvoraGames::Zelvane::StartPointData>& GetMovementStartPoints() const override {
        return _startPoints;
    }
    Engine::Vector3 GetPlayerMovementStartPoint() const override { return {}; }
    Engine::Quaternion GetPlayerStartRotation() const override { return Engine::Quaternion::identity(); }
    // Returns the point unchanged, so a body's world position can be compared with track values
    // directly.
    Engine::Vector3 WorldPointToTrackPoint(const Engine::Vector3& point) const override { return point; }
    double GetTrackProgress(float traveled) const override {
        // Clamped at both ends: a plane before the start has progress 0 and one past the finish
        // has 1. The length must be above zero.
        return std::clamp(static_cast<double>(traveled) / length, 0.0, 1.0);
    }
    bool IsCameraTrackNormalZone(double) const override { return false; }
    bool TryGetInsideAccelerationZone(
        double d, const KalvoraGames::Zelvane::AccelerationZoneSerializedTableConfig*& zone) const override {
        // Cleared first, so the caller gets null together with false and no pointer left over from
        // an earlier query.
        zone = nullptr;
        for (const auto& candidate : zones) {
            // Both bounds are exclusive: for a part of 0.1..0.3, progress 0.2 is inside but
            // exactly 0.3 is not. The first match wins, so a later zone with the same part is
            // never returned.
            if (candidate.TrackPart.x < d && d < candidate.TrackPart.y) {
                // Points into the zones vector, so it becomes invalid once a test assigns new
                // zones.
                zone = &candidate;
                return true;
            }
        }
        return false;
    }
    Engine::Task<> InitializeTrack(const ConfigTables::TrackConfig*) override { co_return; }

private:
    std::vector<KalvoraGames::Zelvane::CheckPoint> _checkPoints;
    std::vector<KalvoraGames::Zelvane::StartPointData> _startPoints;
};

// Keeps the fixed-step subscribers and runs them on request, in adding order.
class FakeGameLoop final : public KalvoraGames::Zelvane::IGameLoopService {
public:
    std::vector<std::shared_ptr<KalvoraGames::Zelvane::GameLoopHandler>> fixed;

    void RunFixed(float deltaTime) {
        // Works on a copy, so a handler may subscribe or unsubscribe during the run without
        // breaking the loop. One removed midway is still called in this run, and one added waits
        // for the next.
        const auto handlers = fixed;
        for (const auto& handler : handlers) {
            handler->Action(deltaTime);
        }
    }

    Handler AddUpdate(EOrderName, Action) override { return nullptr; }
    Handler AddFixedUpdate(EOrderName orderName, Action action) override {
        // The order name is stored for tests to read but does not sort the handlers.
        auto handler = std::make_shared<KalvoraGames::Zelvane::GameLoopHandler>(orderName, std::move(action));
        fixed.push_back(handler);
        return handler;
    }
    Handler AddLateUpdate(EOrderName, Action) override { return nullptr; }
    bool RemoveUpdate(const Handler&) override { return false; }
    bool RemoveFixedUpdate(const Handler& handler) override {
        // Compares pointers, so only the handle returned by AddFixedUpdate removes an entry.
        // Removing it again returns false.
        return std::erase_if(fixed, [&handler](const auto& entry) { return entry == handler; }) > 0;
    }
    bool RemoveLateUpdate(const Handler&) override { return false; }
    void Initialize(const std::vector<OrderArgs>&) override {}
    void Dispose() override {}
};

// A zone over part with its own durations and factors (no tuning row).
inline KalvoraGames::Zelvane::AccelerationZoneSerializedTableConfig Zone(Engine::Vector2 part, float enter,
                                                                         float exit, float maxSpeedFactor) {
    KalvoraGames::Zelvane::AccelerationZoneSerializedTableConfig zone;
    // The part is given as track progress, not distance: 0.1..0.3 on a track of 1000 covers z
    // between 100 and 300.
    zone.TrackPart = part;
    zone.OverrideZoneLerpEnterDuration(enter);
    zone.OverrideZoneLerpExitDuration(exit);
    // The factor is added to 1, so 0.5 at full effect makes the max speed one and a half times as
    // high.
    zone.OverrideMaxSpeedFactor(maxSpeedFactor);
    return zone;
}

}  // namespace FlightTestRig
