#pragma once

#include <memory>

#include "engine/Core/Ref.h"
#include "game/Scripts/AnimatedComponent/IAnimatedComponentController.h"
#include "game/Scripts/AnimatedTransform/IAnimatedTransformController.h"
#include "game/Scripts/LevelDesign/LevelObstacle.h"
#include "game/Scripts/Obstacle/ObstacleLogic.h"
#include "game/Scripts/TrackFollower/ITrackFollowerController.h"
#include "game/Scripts/TransformReference/TransformReference.h"

namespace KalvoraGames::Zelvane {

// One obstacle of a race built from a placed obstacle: its pose, its logic and the one
// animation controller of its kind (all three null for a static obstacle).
struct LevelObstacleInstance {
    Engine::Ref<LevelObstacle> Source;
    std::shared_ptr<KalvoraGames::Zelvane::TransformReference> TransformReference;
    std::shared_ptr<ObstacleLogic> Logic;
    std::shared_ptr<IAnimatedTransformController> AnimatedTransform;
    std::shared_ptr<IAnimatedComponentController> AnimatedComponent;
    std::shared_ptr<ITrackFollowerController> TrackFollower;
    bool IsReactive = false;
};

}  // namespace KalvoraGames::Zelvane
