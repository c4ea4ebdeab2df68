// Physics step cost and heap use with a field of planes: each plane has a dynamic movement body
// (layer 6, between two walls) and a kinematic trigger body (layer 7) that follows it through a
// field of static obstacles (layer 8). Counters: heap allocations per step once the field flies.

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/Assets/ProjectSettings.h"
#include "engine/Math/Vector2Int.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/RigidbodyConstraints.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "tests/support/TestEngine.h"

namespace {

using Engine::Vector3;

constexpr float kStep = 0.02f;
constexpr float kTrackLength = 400.0f;
constexpr float kTriggerHeight = 50.0f;  // the trigger bodies and obstacles fly above the movement space
constexpr int kLanes = 20;

struct Field {
    explicit Field(int planes) : engine(kStep) {
        Engine::ProjectSettings settings;
        settings.collisions = {{6, 6}, {7, 8}};
        Engine::Physics::LoadLayerMatrix(settings);
        const float width = 4.0f * kLanes;
        for (float side : {-1.0f, 1.0f}) {
            auto wall = Engine::SceneObject::Create("MovementWall");
            wall->SetLayer(6);
            auto* box = wall->AddComponent<Engine::BoxCollider>();
            box->SetSize({width, width, 1.2f * kTrackLength});
            box->SetCenter({side * width, 0, 0.5f * kTrackLength});
            objects.push_back(wall);
        }
        for (int i = 0; i < planes; ++i) {
            const float x = -0.5f * width + (static_cast<float>(i % kLanes) + 0.5f) * (width / kLanes);
            const float z = static_cast<float>(i / kLanes) * 4.0f;
            auto movement = Engine::SceneObject::Create("Movement");
            movement->SetLayer(6);
            movement->AddComponent<Engine::BoxCollider>();
            auto* body = movement->AddComponent<Engine::Rigidbody>();
            body->SetUseGravity(false);
            body->SetConstraints(Engine::RigidbodyConstraints::FreezePositionY |
                                 Engine::RigidbodyConstraints::FreezeRotation);
            body->SetPosition({x, 0, z});
            movementBodies.push_back(body);

            auto obstacleBody = Engine::SceneObject::Create("ObstacleBody");
            obstacleBody->SetLayer(7);
            obstacleBody->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
            auto* kinematic = obstacleBody->AddComponent<Engine::Rigidbody>();
            kinematic->SetIsKinematic(true);
            kinematic->SetPosition({x, kTriggerHeight, z});
            triggerBodies.push_back(kinematic);
            objects.push_back(movement);
            objects.push_back(obstacleBody);

            // One obstacle per plane, somewhere on the track.
            auto obstacle = Engine::SceneObject::Create("Obstacle");
            obstacle->SetLayer(8);
            obstacle->transform().SetPosition(
                {-0.5f * width + static_cast<float>((i * 7) % kLanes) * (width / kLanes), kTriggerHeight,
                 static_cast<float>((i * 37) % static_cast<int>(kTrackLength))});
            obstacle->AddComponent<Engine::BoxCollider>()->SetSize({2, 2, 2});
            objects.push_back(obstacle);
        }
    }

    // What the game's plane physics does in a fixed step: velocity and force on every movement
    // body, then every trigger body moved to follow it; planes that reach the end start again.
    void Fly(int step) {
        for (std::size_t i = 0; i < movementBodies.size(); ++i) {
            Engine::Rigidbody& body = *movementBodies[i];
            Vector3 position = body.position();
            if (position.z > kTrackLength) {
                position.z = 0.0f;
                body.SetPosition(position);
            }
            const float sideways = ((step / 50 + static_cast<int>(i)) % 2 == 0) ? 3.0f : -3.0f;
            body.SetVelocity({sideways, 0, 20});
            body.AddForce({0, 0, 5});
            triggerBodies[i]->MovePosition({position.x, kTriggerHeight, position.z});
        }
    }

    Testing::TestEngine engine;
    std::vector<std::shared_ptr<Engine::SceneObject>> objects;
    std::vector<Engine::Rigidbody*> movementBodies;
    std::vector<Engine::Rigidbody*> triggerBodies;
};

constexpr int kWarmUpSteps = 1500;  // long enough for every plane to pass the end once

// The physics step alone: PhysicsWorld::Step and the trigger dispatch.
void PhysicsWorldStep(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    Engine::PhysicsWorld& world = Engine::PhysicsWorld::Instance();
    int step = 0;
    for (; step < kWarmUpSteps; ++step) {
        field.Fly(step);
        world.Step(kStep);
        world.DispatchTriggers();
    }
    std::int64_t contacts = 0;
    std::int64_t stepAllocations = 0;
    std::int64_t dispatchAllocations = 0;
    for (auto _ : state) {
        field.Fly(step++);
        const std::int64_t before = Bench::allocations.load();
        world.Step(kStep);
        const std::int64_t stepped = Bench::allocations.load();
        world.DispatchTriggers();
        stepAllocations += stepped - before;
        dispatchAllocations += Bench::allocations.load() - stepped;
        contacts += static_cast<std::int64_t>(world.triggerContactCount());
    }
    const auto iterations = static_cast<double>(state.iterations());
    // The step (ours and Bullet's) and the trigger callbacks (the scene's delivery) apart.
    state.counters["allocs/step"] = static_cast<double>(stepAllocations) / iterations;
    state.counters["allocs/dispatch"] = static_cast<double>(dispatchAllocations) / iterations;
    state.counters["triggerContacts"] = static_cast<double>(contacts) / iterations;
}
BENCHMARK(PhysicsWorldStep)->Arg(11)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A whole engine frame with one fixed step, the physics hooks included. Arg 0 (walls only) is the
// frame loop's own baseline.
void FixedStepFrame(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    int step = 0;
    for (; step < kWarmUpSteps; ++step) {
        field.Fly(step);
        field.engine.Step();
    }
    const std::int64_t before = Bench::allocations.load();
    for (auto _ : state) {
        field.Fly(step++);
        field.engine.Step();
    }
    state.counters["allocs/frame"] =
        static_cast<double>(Bench::allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(FixedStepFrame)->Arg(0)->Arg(11)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
