#pragma once

#include <unordered_map>
#include <vector>

#include "engine/Math/Vector3.h"
#include "engine/Motion/Spline.h"
#include "engine/Motion/SplineSample.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace App {

// Where to hold the finger in the race, from what the camera shows: the track ahead of the
// camera and the obstacles on it. The plane flies to the place across the track that the
// finger's place across the screen names (the outer tenth of each side names the edge), so
// the steering picks the free place across the track that the obstacles ahead leave, keeping
// to its last choice while that stays free. Obstacles move (sliding rocks, turning
// windmills), so each one blocks every place across the track where it has been seen since
// the race started, not only where it is now: a place it only leaves for a moment is no
// way through.
class RaceSteering {
public:
    // The outer part of each side of the drag area that names the track's edge.
    static constexpr float kDeadBand = 0.1f;
    // Track ahead of the camera that the steering looks at, world units: from where the chase
    // camera's plane is (the camera flies 18 to 24 units behind it) to well ahead.
    static constexpr float kNearest = 12.0f;
    static constexpr float kLookAhead = 240.0f;
    // Room kept between the plane's path and an obstacle, world units.
    static constexpr float kClearance = 6.0f;

    // Something to fly around: a collider's centre and its reach across the track; id names
    // the same collider from one look to the next (null: nothing to remember it by).
    struct Obstacle {
        Engine::Vector3 position;
        float radius = 0.0f;
        const void* id = nullptr;
    };

    // The colliders of the level's obstacles (active objects of the obstacle layer), among the
    // objects given (the active objects of the loaded scenes) or the loaded scenes as they are.
    static std::vector<Obstacle> FindObstacles(const std::vector<Engine::SceneObject*>& objects);
    static std::vector<Obstacle> FindObstacles();

    // The finger's place across the screen, 0 (left edge) to 1 (right edge).
    float Decide(const Engine::Vector3& cameraPosition, const Engine::Spline& track,
                 const std::vector<Obstacle>& obstacles);
    // The chosen place across the track: 0 its left edge, 1 its right edge.
    float Lane() const noexcept { return _lane; }
    // Back to the centre line, with nothing seen yet (a new race).
    void Reset() {
        _lane = 0.5f;
        _seenAcross.clear();
        _projections.clear();
        _track = nullptr;
    }

    // The finger's screen fraction that names a place across the track.
    static float FingerFraction(float lane);

private:
    // The places across the track (as lanes: 0 its left edge, 1 its right edge) where an obstacle
    // has been seen.
    struct SeenAcross {
        float from, to;
    };
    SeenAcross Remember(const Obstacle& obstacle, float across);
    // An obstacle projected onto the track: where along it (0..1), and the track's centre and
    // right there.
    struct Projection {
        Engine::Vector3 point;
        double percent = 0.0;
        Engine::Vector3 centre;
        Engine::Vector3 right;
    };
    // Most obstacles stand still: each one's projection is kept until it moves.
    const Projection& Project(const Obstacle& obstacle, const Engine::Spline& track);
    Projection ProjectNow(const Engine::Vector3& point, const Engine::Spline& track);

    float _lane = 0.5f;
    std::unordered_map<const void*, SeenAcross> _seenAcross;
    std::unordered_map<const void*, Projection> _projections;
    const Engine::Spline* _track = nullptr;
    Projection _unnamed;
    Engine::SplineSample _sample;
};

}  // namespace App
