/*
 * Turns a camera position, a spline and a list of obstacles into one number, the screen fraction
 * for the finger. Decide projects the camera and the obstacles onto the spline, widens each
 * obstacle to the range where it has been seen, and scores a row of evenly spaced lanes against
 * those ranges. The winner stays in _lane and weighs on the next call, so a result depends on the
 * calls since Reset. _sample is scratch that each projection overwrites: copy what is needed
 * before the next one.
 */
#include "app/RaceSteering.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Scene/ObjectOperations.h"
#include "game/Scripts/Misc/SharedConstants.h"

namespace App {
namespace {

// An odd count puts candidate 16 on the centre: 0.08 + 0.84 * 16 / 32 = 0.5. Neighbours are
// 0.02625 apart.
constexpr int kLaneCount = 33;
constexpr float kLowestLane = 0.08f;
constexpr float kHighestLane = 0.92f;
// Costs: an obstacle in the way outweighs everything; among free lanes the nearest to the
// last choice wins, then the one nearer the centre.
constexpr float kBlockedCost = 100.0f;
// Kept above kCentreCost, or the lane would drift back to the centre with nothing in the way. From
// 0.8, staying costs 0.06, while moving to 0.7 costs 0.1 + 0.04.
constexpr float kMoveCost = 1.0f;
constexpr float kCentreCost = 0.2f;

float LargestScale(const Engine::Transform& transform) {
    const Engine::Vector3 scale = transform.lossyScale();
    return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

// The collider's reach around its centre in world units (its bounding sphere's radius).
float Reach(const Engine::Collider& collider) {
    const float scale = LargestScale(collider.transform());
    if (const auto* box = dynamic_cast<const Engine::BoxCollider*>(&collider)) {
        // Half the diagonal: a box of 2 by 2 by 1 has a diagonal of 3 and reaches 1.5.
        return 0.5f * Engine::Vector3::Magnitude(box->size()) * scale;
    }
    if (const auto* sphere = dynamic_cast<const Engine::SphereCollider*>(&collider)) {
        return sphere->radius() * scale;
    }
    if (const auto* capsule = dynamic_cast<const Engine::CapsuleCollider*>(&collider)) {
        return std::max(capsule->radius(), 0.5f * capsule->height()) * scale;
    }
    // Any other kind of collider counts as a point, with only kClearance kept around it.
    return 0.0f;
}

}  // namespace

std::vector<RaceSteering::Obstacle> RaceSteering::FindObstacles(
    const std::vector<Engine::SceneObject*>& objects) {
    std::vector<Obstacle> obstacles;
    for (Engine::SceneObject* object : objects) {
        // The layer is the object's: most objects are not obstacles, and their colliders need
        // not be listed.
        if (object->layer() != KalvoraGames::Zelvane::SharedConstants::Layers::LevelObstacle) {
            continue;
        }
        for (auto* collider : object->GetComponents<Engine::Collider>()) {
            if (!collider->isActiveAndEnabled()) {
                continue;
            }
            // The collider's address is only a key for the kept projections and seen ranges. An
            // object with two enabled colliders gives two obstacles.
            obstacles.push_back(
                {collider->transform().TransformPoint(collider->center()), Reach(*collider), collider});
        }
    }
    return obstacles;
}

std::vector<RaceSteering::Obstacle> RaceSteering::FindObstacles() {
    return FindObstacles(Engine::AllSceneObjects(false));
}

RaceSteering::Projection RaceSteering::ProjectNow(const Engine::Vector3& point, const Engine::Spline& track) {
    const double percent = track.Project(point, _sample);
    return {point, percent, _sample.position, _sample.right};
}

// The result refers to the kept entry or, for an obstacle without an id, to _unnamed, which the
// next such obstacle overwrites.
const RaceSteering::Projection& RaceSteering::Project(const Obstacle& obstacle, const Engine::Spline& track) {
    if (_track != &track) {
        _projections.clear();
        _track = &track;
    }
    const Engine::Vector3& point = obstacle.position;
    if (obstacle.id == nullptr) {
        _unnamed = ProjectNow(point, track);
        return _unnamed;
    }
    auto [entry, added] = _projections.try_emplace(obstacle.id);
    Projection& kept = entry->second;
    // Compared exactly: a kept projection stands only for the very same point.
    if (added || kept.point.x != point.x || kept.point.y != point.y || kept.point.z != point.z) {
        kept = ProjectNow(point, track);
    }
    return kept;
}

// The range only grows until Reset: sightings at 0.4, 0.6 and 0.5 leave 0.4 to 0.6.
RaceSteering::SeenAcross RaceSteering::Remember(const Obstacle& obstacle, float across) {
    if (obstacle.id == nullptr) {
        return {across, across};
    }
    const auto [entry, added] = _seenAcross.try_emplace(obstacle.id, SeenAcross{across, across});
    SeenAcross& seen = entry->second;
    if (!added) {
        seen.from = std::min(seen.from, across);
        seen.to = std::max(seen.to, across);
    }
    return seen;
}

// Lane 0 gives 0.1, lane 0.5 gives 0.5 and lane 1 gives 0.9.
float RaceSteering::FingerFraction(float lane) {
    return kDeadBand + std::clamp(lane, 0.0f, 1.0f) * (1.0f - 2.0f * kDeadBand);
}

float RaceSteering::Decide(const Engine::Vector3& cameraPosition, const Engine::Spline& track,
                           const std::vector<Obstacle>& obstacles) {
    const double length = track.Length();
    track.Evaluate(0.0, _sample);
    // The size at the spline's start stands for the width of the whole track.
    const float width = _sample.size;
    if (length <= 0.0 || width <= 0.0f) {
        return FingerFraction(_lane);
    }
    const double cameraPercent = track.Project(cameraPosition, _sample);

    // Blocked spans across the track, each weighted by how near it is.
    struct Span {
        float from, to, weight;
    };
    std::vector<Span> spans;
    for (const Obstacle& obstacle : obstacles) {
        const Projection& projection = Project(obstacle, track);
        // Watched wherever it is, so that its moves are known before it comes near.
        const SeenAcross seen = Remember(
            obstacle,
            Engine::Vector3::Dot(obstacle.position - projection.centre, projection.right) / width + 0.5f);
        // A negative distance is behind the camera and fails the kNearest test too.
        const double ahead = (projection.percent - cameraPercent) * length;
        if (ahead < kNearest || ahead > kLookAhead) {
            continue;
        }
        // In lane units: radius 4 plus clearance 6 on a track 40 wide blocks 0.25 to each side.
        const float half = (obstacle.radius + kClearance) / width;
        spans.push_back(
            {seen.from - half, seen.to + half, 1.0f / (1.0f + static_cast<float>(ahead) / 60.0f)});
    }

    float best = _lane;
    float bestCost = std::numeric_limits<float>::max();
    for (int i = 0; i < kLaneCount; ++i) {
        const float lane = kLowestLane + (kHighestLane - kLowestLane) * static_cast<float>(i) /
                                             static_cast<float>(kLaneCount - 1);
        float cost = kMoveCost * std::abs(lane - _lane) + kCentreCost * std::abs(lane - 0.5f);
        // Overlapping spans add up. The weight is 0.5 at 60 units and 0.2 at 240, so even the
        // farthest obstacle costs 20, against less than 1 for moving and centring together. When
        // no lane is free, the one with the lightest or farthest obstacles wins.
        for (const Span& span : spans) {
            if (lane > span.from && lane < span.to) {
                cost += kBlockedCost * span.weight;
            }
        }
        if (cost < bestCost) {
            bestCost = cost;
            best = lane;
        }
    }
    _lane = best;
    return FingerFraction(_lane);
}

}  // namespace App
