#pragma once

#include <memory>

#include "game/Scripts/AnimatedComponent/IAnimatedComponentController.h"
#include "game/Scripts/AnimatedTransform/IAnimatedTransformController.h"
#include "game/Scripts/TrackFollower/ITrackFollowerController.h"

namespace KalvoraGames::Zelvane {

// Trigger points: each plays one paused animation, once, the first fixed step in which a
// qualifying plane's track progress is at or past the point's progress (0..1).
class ITrackPointService {
public:
    virtual ~ITrackPointService() = default;
    // isOnlyForPlayer: only a plane that counts as the player fires the point (every plane
    // but those flown by a PerlinNoiseBotPilot).
    virtual void AddPlayAnimationPoint(std::shared_ptr<IAnimatedTransformController> controller,
                                       float interactDistanceNormalized, bool isOnlyForPlayer) = 0;
    virtual void AddPlayAnimationPoint(std::shared_ptr<IAnimatedComponentController> controller,
                                       float interactDistanceNormalized, bool isOnlyForPlayer) = 0;
    virtual void AddPlayAnimationPoint(std::shared_ptr<ITrackFollowerController> controller,
                                       float interactDistanceNormalized, bool isOnlyForPlayer) = 0;
};

}  // namespace KalvoraGames::Zelvane
