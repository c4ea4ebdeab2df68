#pragma once

#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Motion/Spline.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Serialization/FieldVisitor.h"
#include "game/Scripts/LevelDesign/LevelObstacle.h"
#include "game/Scripts/Track/LevelTrack.h"

namespace KalvoraGames::Zelvane {

// A level's obstacles as its designer placed them: the race builds LevelObstacles in list
// order; ObstacleTriggerPoints makes some of them wait for a plane.
//
// Authored fields: "LevelObstaclesContainer", "LevelTrack", "LevelObstacles" (references to
// LevelObstacle components), "ObstacleTriggerPoints" ([{"ReactiveObstacle": {"ref": ...,
// "component": "LevelObstacle"}, "TrackTriggerPositionNormalized": 0.3, "OnlyPlayer": true}]),
// "SplineComponent".
class LevelDesign final : public Engine::Component {
public:
    // A reactive obstacle and where on the track it starts.
    struct ObstacleTriggerPoint {
        Engine::Ref<LevelObstacle> ReactiveObstacle;
        // Track progress, 0..1.
        float TrackTriggerPositionNormalized = 0.0f;
        // Only a plane that counts as the player starts it.
        bool OnlyPlayer = true;

        void Visit(Engine::FieldVisitor& v) {
            v("ReactiveObstacle", ReactiveObstacle);
            v("TrackTriggerPositionNormalized", TrackTriggerPositionNormalized);
            v("OnlyPlayer", OnlyPlayer);
        }
    };

    // Parent of the placed obstacles (authoring organisation).
    Engine::Ref<Engine::SceneObject> LevelObstaclesContainer;
    Engine::Ref<KalvoraGames::Zelvane::LevelTrack> LevelTrack;
    std::vector<Engine::Ref<LevelObstacle>> LevelObstacles;
    std::vector<ObstacleTriggerPoint> ObstacleTriggerPoints;
    // A spline of the design; the race does not read it.
    Engine::Ref<Engine::Spline> SplineComponent;

    // The first trigger entry naming the obstacle, or null when it is not reactive.
    const ObstacleTriggerPoint* FindTriggerPoint(const LevelObstacle& obstacle) const;

    void Visit(Engine::FieldVisitor& v) override {
        v("LevelObstaclesContainer", LevelObstaclesContainer);
        v("LevelTrack", LevelTrack);
        v("LevelObstacles", LevelObstacles);
        v("ObstacleTriggerPoints", ObstacleTriggerPoints);
        v("SplineComponent", SplineComponent);
    }
};

}  // namespace KalvoraGames::Zelvane
