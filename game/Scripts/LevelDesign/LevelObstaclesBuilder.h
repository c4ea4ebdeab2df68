#pragma once

#include <memory>
#include <vector>

#include "engine/DI/Deps.h"
#include "engine/Tasks/Task.h"
#include "game/Scripts/AnimatedComponent/IAnimatedComponentService.h"
#include "game/Scripts/AnimatedTransform/IAnimatedTransformService.h"
#include "game/Scripts/LevelDesign/LevelDesign.h"
#include "game/Scripts/LevelDesign/LevelObstacleInstance.h"
#include "game/Scripts/Obstacle/IObstacleService.h"
#include "game/Scripts/Track/ITrackService.h"
#include "game/Scripts/TrackFollower/ITrackFollowerService.h"
#include "game/Scripts/TrackPoint/ITrackPointService.h"

namespace KalvoraGames::Zelvane {

// Builds a race's obstacles from a level design, and takes them down again.
//
// For each placed obstacle, in list order: cache its templates by ObstacleId, build its pose
// from its transform, create the obstacle over its own layouts, then make its animation by
// AnimationType. An obstacle named by a trigger entry (the first one counts) is reactive: its
// animation is made paused and gets a trigger point; other animations play at once.
//
// Broken authoring stops the build with GameException naming the obstacle; what the build
// made before is taken down first.
class LevelObstaclesBuilder {
public:
    using Inject = Engine::DI::Deps<IObstacleService, IAnimatedTransformService, IAnimatedComponentService,
                                    ITrackFollowerService, ITrackPointService, ITrackService>;

    LevelObstaclesBuilder(std::shared_ptr<IObstacleService> obstacleService,
                          std::shared_ptr<IAnimatedTransformService> animatedTransformService,
                          std::shared_ptr<IAnimatedComponentService> animatedComponentService,
                          std::shared_ptr<ITrackFollowerService> trackFollowerService,
                          std::shared_ptr<ITrackPointService> trackPointService,
                          std::shared_ptr<ITrackService> trackService);

    // The design must stay alive until the task completes.
    Engine::Task<std::vector<LevelObstacleInstance>> BuildAsync(const LevelDesign& levelDesign);
    // Destroys each animation through its service and disposes each obstacle; empties the list.
    void Destroy(std::vector<LevelObstacleInstance>& obstacles);

private:
    Engine::Task<> AddObstacleAsync(const LevelDesign& levelDesign, LevelObstacle& obstacle,
                                    LevelObstacleInstance& instance);
    Engine::Task<> AddAnimatedTransformAsync(LevelObstacle& obstacle, LevelObstacleInstance& instance,
                                             const LevelDesign::ObstacleTriggerPoint* trigger);
    void AddAnimatedComponent(LevelObstacle& obstacle, LevelObstacleInstance& instance,
                              const LevelDesign::ObstacleTriggerPoint* trigger);
    void AddTrackFollower(LevelObstacle& obstacle, LevelObstacleInstance& instance,
                          const LevelDesign::ObstacleTriggerPoint* trigger);

    std::shared_ptr<IObstacleService> _obstacleService;
    std::shared_ptr<IAnimatedTransformService> _animatedTransformService;
    std::shared_ptr<IAnimatedComponentService> _animatedComponentService;
    std::shared_ptr<ITrackFollowerService> _trackFollowerService;
    std::shared_ptr<ITrackPointService> _trackPointService;
    std::shared_ptr<ITrackService> _trackService;
};

}  // namespace KalvoraGames::Zelvane
