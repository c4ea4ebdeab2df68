/*
 * Compares each plane's track progress with a list of trigger points on every fixed step and plays
 * a point the first time a qualifying plane reaches it. The AddPlayAnimationPoint overloads wrap a
 * controller and its matching service into an ITrackPoint, so the step does not depend on the
 * animation kind. _trackPoints and _interactDistances run in parallel, index for index. The lowest
 * unreached progress, derived from both, lets a plane that has not come that far skip the point
 * loop.
 */
#include "game/Scripts/TrackPoint/TrackPointService.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>

#include "foundation/Base/Runtime/Misc/Log.h"
#include "game/Scripts/Airplane/Bots/PerlinNoiseBotPilot.h"

namespace KalvoraGames::Zelvane {

using KalvoraGames::Base::Log;

namespace {

// A point over one controller of one animation kind, played through that kind's service.
template <class TController, class TService>
class PlayAnimationPoint final : public TrackPointService::ITrackPoint {
public:
    PlayAnimationPoint(std::shared_ptr<TController> controller, float interactDistanceNormalized,
                       std::shared_ptr<TService> service, bool isOnlyForPlayer)
        : _controller(std::move(controller)),
          _interactDistanceNormalized(interactDistanceNormalized),
          _service(std::move(service)),
          _isOnlyForPlayer(isOnlyForPlayer) {}

    bool IsReached() const override { return _isReached; }
    bool IsPassed(float distanceNormalized, const IAirplaneLogic& airplane) const override {
        // The distance first: the pilot's type is a dynamic cast, too dear for every plane of
        // every step.
        return distanceNormalized >= _interactDistanceNormalized &&
               (!_isOnlyForPlayer || TrackPointService::IsPlayer(airplane));
    }
    void SetReached() override { _isReached = true; }
    // Goes through the service instead of the controller, so the service's own rules apply: a
    // track follower it no longer holds is ignored without an error.
    void Play() override { _service->Play(_controller); }

private:
    std::shared_ptr<TController> _controller;
    float _interactDistanceNormalized;
    std::shared_ptr<TService> _service;
    bool _isOnlyForPlayer;
    bool _isReached = false;
};

}  // namespace

TrackPointService::TrackPointService(std::shared_ptr<IGameLoopService> gameLoopService,
                                     std::shared_ptr<IAnimatedTransformService> animatedTransformService,
                                     std::shared_ptr<IAnimatedComponentService> animatedComponentService,
                                     std::shared_ptr<ITrackFollowerService> trackFollowerService,
                                     std::shared_ptr<IAirplaneService> airplaneService,
                                     std::shared_ptr<ITrackService> trackService)
    : _gameLoopService(std::move(gameLoopService)),
      _animatedTransformService(std::move(animatedTransformService)),
      _animatedComponentService(std::move(animatedComponentService)),
      _trackFollowerService(std::move(trackFollowerService)),
      _airplaneService(std::move(airplaneService)),
      _trackService(std::move(trackService)) {
    // Joined last, when the services that the callback uses are already in their members.
    _fixedUpdateHandler =
        _gameLoopService->AddFixedUpdate(IGameLoopService::EOrderName::TrackPointService,
                                         [this](float deltaTime) { HandleOnFixedUpdate(deltaTime); });
    _state = EState::Inited;
}

TrackPointService::~TrackPointService() {
    Dispose();
}

void TrackPointService::AddPlayAnimationPoint(std::shared_ptr<IAnimatedTransformController> controller,
                                              float interactDistanceNormalized, bool isOnlyForPlayer) {
    // The progress is handed over twice: the point tests it against each plane, and AddPoint
    // records it for the lowest unreached value.
    AddPoint(
        std::make_unique<PlayAnimationPoint<IAnimatedTransformController, IAnimatedTransformService>>(
            std::move(controller), interactDistanceNormalized, _animatedTransformService, isOnlyForPlayer),
        interactDistanceNormalized);
}

void TrackPointService::AddPlayAnimationPoint(std::shared_ptr<IAnimatedComponentController> controller,
                                              float interactDistanceNormalized, bool isOnlyForPlayer) {
    AddPoint(
        std::make_unique<PlayAnimationPoint<IAnimatedComponentController, IAnimatedComponentService>>(
            std::move(controller), interactDistanceNormalized, _animatedComponentService, isOnlyForPlayer),
        interactDistanceNormalized);
}

void TrackPointService::AddPlayAnimationPoint(std::shared_ptr<ITrackFollowerController> controller,
                                              float interactDistanceNormalized, bool isOnlyForPlayer) {
    AddPoint(std::make_unique<PlayAnimationPoint<ITrackFollowerController, ITrackFollowerService>>(
                 std::move(controller), interactDistanceNormalized, _trackFollowerService, isOnlyForPlayer),
             interactDistanceNormalized);
}

// Both vectors must grow together, since FindLowestUnreachedDistance pairs them by index. Adding
// points at 0.6 and then 0.3 takes the lowest value from infinity to 0.6 and then to 0.3.
void TrackPointService::AddPoint(std::unique_ptr<ITrackPoint> point, float interactDistanceNormalized) {
    _trackPoints.push_back(std::move(point));
    _interactDistances.push_back(interactDistanceNormalized);
    TakeUnreachedDistance(interactDistanceNormalized);
}

void TrackPointService::TakeUnreachedDistance(float interactDistanceNormalized) {
    // A point never fires below its own progress, nor ever for one that is not a number.
    if (std::isnan(interactDistanceNormalized)) {
        return;
    }
    _anyUnreached = true;
    // This can only lower the bound; raising it after a point has fired takes the full search in
    // FindLowestUnreachedDistance.
    if (interactDistanceNormalized < _lowestUnreachedDistance) {
        _lowestUnreachedDistance = interactDistanceNormalized;
    }
}

void TrackPointService::FindLowestUnreachedDistance() {
    _lowestUnreachedDistance = std::numeric_limits<float>::infinity();
    _anyUnreached = false;
    for (std::size_t i = 0; i < _trackPoints.size(); ++i) {
        if (!_trackPoints[i]->IsReached()) {
            TakeUnreachedDistance(_interactDistances[i]);
        }
    }
}

// A plane without a pilot counts as the player too, because the cast of a null pointer gives null.
bool TrackPointService::IsPlayer(const IAirplaneLogic& airplane) {
    const auto pilot = airplane.AirplanePilot();
    return dynamic_cast<const PerlinNoiseBotPilot*>(pilot.get()) == nullptr;
}

void TrackPointService::HandleOnFixedUpdate(float) {
    if (!_anyUnreached) {
        return;
    }
    // Playing a point may change the plane list.
    _airplanesSnapshot.ForEach(_airplaneService->GetAirplanesInner(), [&](const auto& airplane) {
        const auto physics = airplane->PhysicsController();
        // Without physics there is no travelled distance to compare, so the plane is passed over
        // for this step.
        if (physics == nullptr) {
            return;
        }
        const auto distanceNormalized =
            static_cast<float>(_trackService->GetTrackProgress(physics->TraveledDistance()));
        // With the lowest unreached point at 0.3, a plane at 0.25 leaves here without a look at
        // the points. The negated test also turns away a progress that is NaN.
        if (!(distanceNormalized >= _lowestUnreachedDistance)) {
            return;
        }
        bool reachedAny = false;
        // The size is read again on each pass, so a point added while another plays is still
        // visited for this plane. The reference below names the heap object and not the vector
        // slot, so growth of the vector does not invalidate it.
        for (std::size_t i = 0; i < _trackPoints.size(); ++i) {
            ITrackPoint& point = *_trackPoints[i];
            if (point.IsReached() || !point.IsPassed(distanceNormalized, *airplane)) {
                continue;
            }
            // Marked before Play, so a point whose animation throws is used up as the log says,
            // and the loop goes on with the remaining points.
            point.SetReached();
            reachedAny = true;
            try {
                point.Play();
            } catch (const std::exception& exception) {
                Log::Exception(
                    fmt::format("Trigger point {0} at progress {1} could not play its animation; it "
                                "will not be tried again",
                                i, distanceNormalized),
                    exception);
            }
        }
        // The search runs at most once per plane, however many points fired. Later planes in the
        // same step are then compared with the raised bound.
        if (reachedAny) {
            FindLowestUnreachedDistance();
        }
    });
}

void TrackPointService::Dispose() {
    if (_state == EState::Disposed) {
        return;
    }
    _state = EState::Disposed;
    _trackPoints.clear();
    _interactDistances.clear();
    // On the emptied lists this resets the bound to infinity and _anyUnreached to false, so a
    // fixed step that still arrives returns before it reads any plane.
    FindLowestUnreachedDistance();
    if (_fixedUpdateHandler != nullptr) {
        _gameLoopService->RemoveFixedUpdate(_fixedUpdateHandler);
        _fixedUpdateHandler = nullptr;
    }
}

}  // namespace KalvoraGames::Zelvane
