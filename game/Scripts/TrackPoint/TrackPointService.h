#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/DI/Deps.h"
#include "foundation/Base/Runtime/Misc/ListSnapshot.h"
#include "game/Scripts/Airplane/IAirplaneLogic.h"
#include "game/Scripts/Airplane/IAirplaneService.h"
#include "game/Scripts/AnimatedComponent/IAnimatedComponentService.h"
#include "game/Scripts/AnimatedTransform/IAnimatedTransformService.h"
#include "game/Scripts/GameLoop/IGameLoopService.h"
#include "game/Scripts/Track/ITrackService.h"
#include "game/Scripts/TrackFollower/ITrackFollowerService.h"
#include "game/Scripts/TrackPoint/ITrackPointService.h"

namespace KalvoraGames::Zelvane {

// Tests every unreached point against every plane in the fixed loop under the
// TrackPointService slot (right after plane physics). A point fires through the service of
// its animation kind, which plays the controller only if it still holds it.
//
// A point is marked reached before it plays: one whose play fails (a follower that already
// finished, say) is logged once and not tried again, and the other points of the step still
// run. Points are never removed one by one; they stay until the service is disposed.
class TrackPointService final : public ITrackPointService, public virtual KalvoraGames::IDisposable {
public:
    enum class EState : std::int32_t { NotInited = 0, Inited = 1, Disposed = 2 };

    // One point of a trigger.
    class ITrackPoint {
    public:
        virtual ~ITrackPoint() = default;
        virtual bool IsReached() const = 0;
        // Whether the plane at that progress sets the point off (IsPlayer is asked of it only
        // once the progress has reached the point).
        virtual bool IsPassed(float distanceNormalized, const IAirplaneLogic& airplane) const = 0;
        virtual void SetReached() = 0;
        // Plays the point's controller through its service.
        virtual void Play() = 0;
    };

    using Inject = Engine::DI::Deps<IGameLoopService, IAnimatedTransformService, IAnimatedComponentService,
                                    ITrackFollowerService, IAirplaneService, ITrackService>;

    TrackPointService(std::shared_ptr<IGameLoopService> gameLoopService,
                      std::shared_ptr<IAnimatedTransformService> animatedTransformService,
                      std::shared_ptr<IAnimatedComponentService> animatedComponentService,
                      std::shared_ptr<ITrackFollowerService> trackFollowerService,
                      std::shared_ptr<IAirplaneService> airplaneService,
                      std::shared_ptr<ITrackService> trackService);
    ~TrackPointService() override;

    void AddPlayAnimationPoint(std::shared_ptr<IAnimatedTransformController> controller,
                               float interactDistanceNormalized, bool isOnlyForPlayer) override;
    void AddPlayAnimationPoint(std::shared_ptr<IAnimatedComponentController> controller,
                               float interactDistanceNormalized, bool isOnlyForPlayer) override;
    void AddPlayAnimationPoint(std::shared_ptr<ITrackFollowerController> controller,
                               float interactDistanceNormalized, bool isOnlyForPlayer) override;
    // Drops every point and leaves the loop; once.
    void Dispose() override;

    // The plane counts as the player unless a PerlinNoiseBotPilot flies it.
    static bool IsPlayer(const IAirplaneLogic& airplane);

    EState State() const { return _state; }
    const std::vector<std::unique_ptr<ITrackPoint>>& TrackPoints() const { return _trackPoints; }

private:
    void HandleOnFixedUpdate(float deltaTime);
    void AddPoint(std::unique_ptr<ITrackPoint> point, float interactDistanceNormalized);
    // The lowest progress at which an unreached point may fire: a plane short of it passes no
    // point, and the points need not be asked; with none left to fire, no plane is looked at.
    void FindLowestUnreachedDistance();
    void TakeUnreachedDistance(float interactDistanceNormalized);

    std::shared_ptr<IGameLoopService> _gameLoopService;
    std::shared_ptr<IAnimatedTransformService> _animatedTransformService;
    std::shared_ptr<IAnimatedComponentService> _animatedComponentService;
    std::shared_ptr<ITrackFollowerService> _trackFollowerService;
    std::shared_ptr<IAirplaneService> _airplaneService;
    std::shared_ptr<ITrackService> _trackService;
    IGameLoopService::Handler _fixedUpdateHandler;
    std::vector<std::unique_ptr<ITrackPoint>> _trackPoints;
    // Each point's progress to reach, by the point's index.
    std::vector<float> _interactDistances;
    float _lowestUnreachedDistance = std::numeric_limits<float>::infinity();
    bool _anyUnreached = false;
    Base::ListSnapshot<std::shared_ptr<IAirplaneLogic>> _airplanesSnapshot;
    EState _state = EState::NotInited;
};

}  // namespace KalvoraGames::Zelvane
