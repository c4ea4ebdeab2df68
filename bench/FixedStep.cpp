// Heap allocations of the race's fixed step once the planes fly: eight planes on a curved
// track with walls and an acceleration zone, their physics pipeline run in the engine's
// fixed phase, then the engine's physics step. Global operator new is replaced to count.

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/Motion/Spline.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/PlayerLoopTiming.h"
#include "engine/Tasks/TaskScheduler.h"
#include "game/Scripts/Airplane/Modifiers/DefaultMovementModifiersAffector.h"
#include "game/Scripts/Airplane/Modifiers/DefaultMovementPhysicsConfigModificator.h"
#include "game/Scripts/Airplane/Physics/AirplanePhysicsService.h"
#include "tests/game/Airplane/Physics/FlightTestRig.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace KalvoraGames::Zelvane;  // NOLINT(google-build-using-namespace): a program, not a header
using Engine::Vector3;

// A pilot whose yaw and acceleration are fixed at construction, so a plane's steering input is the
// same in each step and does not vary the measured work. Update does nothing, and the getters for
// services, airplane and bot config return null, so code run with this pilot must accept null from
// them.
class SteadyPilot final : public IAirplanePilot {
public:
    SteadyPilot(std::string name, float acceleration, float yaw)
        : _name(std::move(name)), _acceleration(acceleration), _yaw(yaw) {}
    std::shared_ptr<IMovementModifiersAffector> MovementModifiersAffector() const override { return nullptr; }
    std::shared_ptr<IAirplaneLogic> CurrentAirplane() const override { return nullptr; }
    std::shared_ptr<IAirplaneService> AirplaneService() const override { return nullptr; }
    void InitializeFlight(std::shared_ptr<IAirplaneLogic>, std::shared_ptr<ITrackService>,
                          std::shared_ptr<IAirplaneService>) override {}
    std::shared_ptr<const KalvoraGames::Zelvane::BotConfig> BotConfig() const override { return nullptr; }
    bool IsUser() const override { return false; }
    // The reference points into this pilot, so it is valid only while the pilot lives.
    const std::string& DebugName() const override { return _name; }
    float GetYaw() override { return _yaw; }
    float GetAcceleration() override { return _acceleration; }
    void SaveData(PilotSaveData&) const override {}
    void Update(float) override {}
    void Dispose() override {}

private:
    std::string _name;
    float _acceleration;
    float _yaw;
};

// Builds a service directly from its constructor. TService needs a nested Factory with a matching
// virtual Create, and a constructor taking the parent, the track and the pool. Each Create makes a
// new service, while the track and pool are shared by all services made from the same pointers.
template <class TService>
class DirectFactory final : public TService::Factory {
public:
    DirectFactory(std::shared_ptr<ITrackService> track, std::shared_ptr<ISceneObjectPoolService> pool)
        : _track(std::move(track)), _pool(std::move(pool)) {}
    std::shared_ptr<TService> Create(Engine::Transform* parent) override {
        return std::make_shared<TService>(parent, _track, _pool);
    }

private:
    std::shared_ptr<ITrackService> _track;
    std::shared_ptr<ISceneObjectPoolService> _pool;
};

// The benchmark library may call this function several times with different iteration counts. Each
// call builds its own scene and warms it up again; only the range-for over state is timed.
void BM_FlyingFixedStep(benchmark::State& state) {
    // The same step length, 0.02, is passed by hand to HandleOnFixedUpdate below, so the two must
    // change together. Being declared first, the engine is destroyed after the other locals.
    Testing::TestEngine engine{0.02};
    ConfigTestDatabase::Scope database{{{"AirplanePhysConfig", {FlightTestRig::PhysRow()}},
                                        {"MovementModifiersClampConfig", {FlightTestRig::ClampRow()}}}};
    auto pool = std::make_shared<FlightTestRig::FakeScenePool>();
    auto track = std::make_shared<FlightTestRig::FakeTrack>();
    auto trackObject = Engine::SceneObject::Create("Track");
    auto* spline = trackObject->AddComponent<Engine::Spline>();
    // Straight along z up to 3000, then 2000 sideways by z = 6000, then a straight tail of 94,000
    // units. The length is read from the spline afterwards, so the points must be set first.
    spline->SetPoints({{Vector3{0, 0, 0}, 40.0f, Vector3::up()},
                       {Vector3{0, 0, 3000}, 40.0f, Vector3::up()},
                       {Vector3{2000, 0, 6000}, 40.0f, Vector3::up()},
                       {Vector3{2000, 0, 1e5f}, 40.0f, Vector3::up()}});
    track->spline = spline;
    track->length = spline->Length();
    track->width = 40.0f;
    track->zones = {FlightTestRig::Zone({0.0f, 0.9f}, 0.5f, 1.0f, 0.5f)};
    auto gameLoop = std::make_shared<FlightTestRig::FakeGameLoop>();
    auto parent = Engine::SceneObject::Create("Level");
    auto service = std::make_shared<AirplanePhysicsService>(
        &parent->transform(), pool, std::make_shared<DirectFactory<MovementPhysicsService>>(track, pool),
        std::make_shared<DirectFactory<ObstaclesPhysicsService>>(track, pool), gameLoop,
        std::make_shared<FlightTestRig::TestCheatConfig>());
    service->CreateWalls();
    // Acceleration rises from 0.30 for plane 0 to 0.86 for plane 7, and yaw alternates between 0.7
    // and -0.7, so neighbours steer in opposite directions.
    for (int i = 0; i < 8; ++i) {
        auto pair = service->CreateController(
            std::make_shared<SteadyPilot>("Bot " + std::to_string(i), 0.3f + 0.08f * static_cast<float>(i),
                                          i % 2 == 0 ? 0.7f : -0.7f),
            FlightTestRig::Phys(), FlightTestRig::Clamp(), std::make_shared<SpeedReference>(),
            std::make_shared<TransformReference>(),
            std::make_shared<DefaultMovementPhysicsConfigModificator>(FlightTestRig::Phys()),
            std::make_shared<DefaultMovementModifiersAffector>());
        // The planes start side by side at x = -14, -10 and so on up to 14, within the 20 units on
        // either side of the centre line.
        pair->ResetSimulation(Vector3{-14.0f + 4.0f * static_cast<float>(i), 0.0f, 10.0f}, std::nullopt);
    }

    std::int64_t pipelineAllocations = 0;
    std::int64_t physicsAllocations = 0;
    // Carries the counter reading from the end of the ticker to the hook below, so the ticker must
    // run first in a step. With readings of 100 before the pipeline, 103 after it and 110 in the
    // hook, the pipeline gets 3 and the physics step 7.
    std::int64_t afterPipeline = 0;
    const auto ticker =
        Engine::Tasks::TaskScheduler::Main().AddTicker(Engine::Tasks::PlayerLoopTiming::FixedUpdate, [&] {
            // Relaxed order is enough because only the count itself is read; no other data is
            // published through it.
            const std::int64_t before = Bench::allocations.load(std::memory_order_relaxed);
            service->HandleOnFixedUpdate(0.02f);
            afterPipeline = Bench::allocations.load(std::memory_order_relaxed);
            pipelineAllocations += afterPipeline - before;
        });
    // Runs after the physics world's own hook: the allocations of the engine's physics step.
    engine.Loop().AddFixedStepHook(
        [&] { physicsAllocations += Bench::allocations.load(std::memory_order_relaxed) - afterPipeline; });
    engine.RunFixedSteps(200);  // planes fly, zones entered, pair caches grown

    // The ticker and the hook also added to these totals during the 200 warm-up steps (4 simulated
    // seconds), so both are cleared before measuring.
    pipelineAllocations = 0;
    physicsAllocations = 0;
    const std::int64_t start = Bench::allocations.load(std::memory_order_relaxed);
    std::int64_t steps = 0;
    for (auto _ : state) {
        engine.Step();
        ++steps;
    }
    // Covers everything in the engine's frames, so it includes the pipeline and physics counts as
    // well as the rest of the loop's allocations.
    const std::int64_t frameAllocations = Bench::allocations.load(std::memory_order_relaxed) - start;
    state.counters["plane_physics_allocs_per_step"] =
        benchmark::Counter(static_cast<double>(pipelineAllocations) / static_cast<double>(steps));
    state.counters["physics_step_allocs_per_step"] =
        benchmark::Counter(static_cast<double>(physicsAllocations) / static_cast<double>(steps));
    state.counters["frame_allocs_per_step"] =
        benchmark::Counter(static_cast<double>(frameAllocations) / static_cast<double>(steps));
    // The scheduler is not owned by this function, and the ticker captures locals by reference.
    // Left registered, it would use dead variables on the next tick after the return.
    Engine::Tasks::TaskScheduler::Main().RemoveTicker(ticker);
    service->Dispose();
}

// The reported time is that of one whole engine.Step call, including the ticker and the hook, not
// of the plane pipeline alone.
BENCHMARK(BM_FlyingFixedStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
