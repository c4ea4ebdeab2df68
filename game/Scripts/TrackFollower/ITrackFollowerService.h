#pragma once

#include <memory>

#include "game/Scripts/TrackFollower/ITrackFollowerController.h"
#include "game/Scripts/TrackFollower/TrackFollowerData.h"
#include "game/Scripts/TransformReference/TransformReference.h"

namespace KalvoraGames::Zelvane {

// The race's track followers, stepped in the fixed loop.
class ITrackFollowerService {
public:
    virtual ~ITrackFollowerService() = default;
    // An Inited follower; GameException (nothing added) for data without a spline or with
    // a start progress outside 0..1.
    virtual std::shared_ptr<ITrackFollowerController> CreateController(
        std::shared_ptr<TransformReference> transformReference,
        const TrackFollowerData& trackFollowerData) = 0;
    virtual void DestroyController(const std::shared_ptr<ITrackFollowerController>& controller) = 0;
    // Only followers the service holds; others are ignored. Wrong states raise GameException.
    virtual void Pause(const std::shared_ptr<ITrackFollowerController>& controller) = 0;
    virtual void Play(const std::shared_ptr<ITrackFollowerController>& controller) = 0;
};

}  // namespace KalvoraGames::Zelvane
