/*
 * Forwards settings and ray queries to the one PhysicsWorld instance, which is created on demand.
 * Layer numbers are checked here, because the world uses them directly as array indexes and shift
 * counts. Wrong layers in a call throw, while wrong pairs in the project settings are logged and
 * skipped.
 */
#include "engine/Physics/Physics.h"

#include <array>
#include <string>

#include "engine/Assets/ProjectSettings.h"
#include "engine/Core/Console.h"
#include "engine/Core/Exception.h"
#include "engine/Physics/PhysicsWorld.h"

namespace Engine {
namespace {

void CheckLayer(int layer, const char* what) {
    if (!LayerMask::IsValidLayer(layer)) {
        throw ArgumentException(std::string("Physics: ") + what + " must be a layer in 0..31, got " +
                                std::to_string(layer));
    }
}

}  // namespace

Vector3 Physics::gravity() {
    return PhysicsWorld::Instance().gravity();
}

void Physics::SetGravity(const Vector3& gravity) {
    PhysicsWorld::Instance().SetGravity(gravity);
}

void Physics::SetLayerCollision(int layerA, int layerB, bool collides) {
    CheckLayer(layerA, "layerA");
    CheckLayer(layerB, "layerB");
    PhysicsWorld::Instance().SetLayersCollide(layerA, layerB, collides);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    SetLayerCollision(layerA, layerB, !ignore);
}

// True when the pair does not collide, the opposite sense of LayersCollide.
bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    CheckLayer(layerA, "layerA");
    CheckLayer(layerB, "layerB");
    return !PhysicsWorld::Instance().LayersCollide(layerA, layerB);
}

LayerMask Physics::GetLayerCollisionMask(int layer) {
    CheckLayer(layer, "layer");
    return PhysicsWorld::Instance().LayerCollisionMask(layer);
}

void Physics::LoadLayerMatrix(const ProjectSettings& settings) {
    // Starts with no pair colliding, so a list that is empty or holds no valid pair leaves all
    // layers apart.
    std::array<std::uint32_t, LayerMask::kLayerCount> masks{};
    for (std::size_t i = 0; i < settings.collisions.size(); ++i) {
        const int a = settings.collisions[i].x;
        const int b = settings.collisions[i].y;
        if (!LayerMask::IsValidLayer(a) || !LayerMask::IsValidLayer(b)) {
            Console::Error("Physics: collisions[" + std::to_string(i) +
                           "] of the project settings names a layer " + "outside 0..31 ([" +
                           std::to_string(a) + ", " + std::to_string(b) + "]); skipped");
            continue;
        }
        // Both directions are set to keep the matrix symmetric: the pair [3, 5] sets bit 5 in
        // masks[3] and bit 3 in masks[5]. A pair such as [4, 4] lets a layer meet itself.
        masks[static_cast<std::size_t>(a)] |= std::uint32_t{1} << b;
        masks[static_cast<std::size_t>(b)] |= std::uint32_t{1} << a;
    }
    PhysicsWorld::Instance().SetLayerMasks(masks);
}

void Physics::ResetLayerMatrix() {
    std::array<std::uint32_t, LayerMask::kLayerCount> masks{};
    masks.fill(0xFFFFFFFFu);
    PhysicsWorld::Instance().SetLayerMasks(masks);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask layerMask, bool hitTriggers) {
    // The address of `hit` asks for the details; it is filled on a hit and left as it was on a
    // miss.
    return PhysicsWorld::Instance().Raycast(origin, direction, maxDistance, layerMask, hitTriggers, &hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layerMask,
                      bool hitTriggers) {
    return PhysicsWorld::Instance().Raycast(origin, direction, maxDistance, layerMask, hitTriggers, nullptr);
}

}  // namespace Engine
