/*
 * Turns the obstacles of a level design into running race instances, one at a time. BuildAsync
 * opens a slot in the result, AddObstacleAsync fills in its pose and logic, and one of three
 * helpers adds the animation controller. Each helper stores its controller in the slot, then
 * either plays it or pauses it and registers a track point that will start it. Destroy undoes the
 * work and also serves as the cleanup when a build fails, so it accepts half-filled instances.
 */
#include "game/Scripts/LevelDesign/LevelObstaclesBuilder.h"

#include <fmt/format.h>

#include <exception>

#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "foundation/Base/Runtime/Misc/Log.h"
#include "game/Scripts/AnimatedTransform/AnimatedTransformConfigs.h"
#include "game/Scripts/GameException.h"

namespace KalvoraGames::Zelvane {

using KalvoraGames::Base::Log;

namespace {

// A detached obstacle has no scene object to ask for a name, so error messages get a placeholder.
std::string NameOf(const LevelObstacle& obstacle) {
    return obstacle.isAttached() ? obstacle.sceneObject().name() : std::string("<detached>");
}

// A snapshot of the pose at this moment; the controllers receive it alongside the live reference.
TransformData SpawnPose(const TransformReference& reference) {
    return TransformData(reference.Position(), reference.Rotation(), reference.Scale());
}

}  // namespace

LevelObstaclesBuilder::LevelObstaclesBuilder(
    std::shared_ptr<IObstacleService> obstacleService,
    std::shared_ptr<IAnimatedTransformService> animatedTransformService,
    std::shared_ptr<IAnimatedComponentService> animatedComponentService,
    std::shared_ptr<ITrackFollowerService> trackFollowerService,
    std::shared_ptr<ITrackPointService> trackPointService, std::shared_ptr<ITrackService> trackService)
    : _obstacleService(std::move(obstacleService)),
      _animatedTransformService(std::move(animatedTransformService)),
      _animatedComponentService(std::move(animatedComponentService)),
      _trackFollowerService(std::move(trackFollowerService)),
      _trackPointService(std::move(trackPointService)),
      _trackService(std::move(trackService)) {}

// Obstacles are awaited in turn, never in parallel, so the result keeps the list order. Empty
// entries are logged and skipped, which shifts later positions: with entry 1 of 0..3 empty, the
// result has three instances and design entry 2 sits at index 1. Use Source, not the index, to get
// back to the placed obstacle.
Engine::Task<std::vector<LevelObstacleInstance>> LevelObstaclesBuilder::BuildAsync(
    const LevelDesign& levelDesign) {
    std::vector<LevelObstacleInstance> built;
    built.reserve(levelDesign.LevelObstacles.size());
    std::exception_ptr failure;
    try {
        for (std::size_t i = 0; i < levelDesign.LevelObstacles.size(); ++i) {
            LevelObstacle* obstacle = levelDesign.LevelObstacles[i].Get();
            if (obstacle == nullptr) {
                Log::Error(fmt::format("LevelObstacles[{0}] of the level design is empty; skipped", i));
                continue;
            }
            // The slot is added before any work on it, so if a later step throws, whatever was
            // already stored there is found by Destroy.
            built.emplace_back();
            built.back().Source = Engine::Ref<LevelObstacle>(obstacle);
            co_await AddObstacleAsync(levelDesign, *obstacle, built.back());
        }
    } catch (...) {
        // Catches every exception type, not only GameException, so a failure inside a service also
        // leads to the cleanup below before the caller sees the original error.
        failure = std::current_exception();
    }
    if (failure) {
        Destroy(built);
        std::rethrow_exception(failure);
    }
    co_return built;
}

Engine::Task<> LevelObstaclesBuilder::AddObstacleAsync(const LevelDesign& levelDesign,
                                                       LevelObstacle& obstacle,
                                                       LevelObstacleInstance& instance) {
    // Awaited first, so the templates are cached before the logic is created below.
    co_await _obstacleService->CacheTemplatesAsync(obstacle.ObstacleId);

    const Engine::Transform& transform = obstacle.transform();
    instance.TransformReference = std::make_shared<TransformReference>(
        transform.position(), transform.rotation(), transform.localScale());
    // Searches again for layouts still missing, which covers children added since Awake.
    obstacle.FindLayouts();
    ObstacleViewLayout* viewLayout = obstacle.ObstacleViewLayout.Get();
    ObstaclePhysicsLayout* physicsLayout = obstacle.ObstaclePhysicsLayout.Get();
    if (viewLayout == nullptr || physicsLayout == nullptr) {
        throw GameException("Obstacle " + NameOf(obstacle) + " has no " +
                            (viewLayout == nullptr ? "ObstacleViewLayout" : "ObstaclePhysicsLayout") + "!");
    }
    instance.Logic =
        _obstacleService->CreateLogicByView(instance.TransformReference, *viewLayout, *physicsLayout);

    const LevelDesign::ObstacleTriggerPoint* trigger = levelDesign.FindTriggerPoint(obstacle);
    // Set before the animation is made; the same entry is passed on to the helper, so the flag and
    // the trigger point agree.
    instance.IsReactive = trigger != nullptr;
    switch (obstacle.AnimationType) {
        case LevelObstacle::EAnimation::None:
            // A trigger entry starts an animation, and here there is none to start, so the
            // combination is rejected.
            if (trigger != nullptr) {
                throw GameException("Obstacle " + NameOf(obstacle) +
                                    " has no animation, but used as reactive!");
            }
            break;
        case LevelObstacle::EAnimation::Animator:
            co_await AddAnimatedTransformAsync(obstacle, instance, trigger);
            break;
        case LevelObstacle::EAnimation::Component:
            AddAnimatedComponent(obstacle, instance, trigger);
            break;
        case LevelObstacle::EAnimation::TrackFollower:
            AddTrackFollower(obstacle, instance, trigger);
            break;
        // Reached only by a value outside the enum, such as one cast from a number.
        default:
            throw GameException("Obstacle " + NameOf(obstacle) + " has not existing animation type!!");
    }
}

// The id is checked for being set and then for having a row, so the two authoring mistakes give
// different messages. Both checks come before the controller is made.
Engine::Task<> LevelObstaclesBuilder::AddAnimatedTransformAsync(
    LevelObstacle& obstacle, LevelObstacleInstance& instance,
    const LevelDesign::ObstacleTriggerPoint* trigger) {
    if (!obstacle.AnimatedTransformId.IsValid()) {
        throw GameException("AddAnimatedTransformAsync Not set animated transform!");
    }
    const auto* row = AnimatedTransformConfigs::GetConfig(obstacle.AnimatedTransformId);
    if (row == nullptr) {
        throw GameException("AddAnimatedTransformAsync No animated transform config '" +
                            obstacle.AnimatedTransformId.ToString() + "' for obstacle " + NameOf(obstacle) +
                            "!");
    }
    // Read before the wait: the trigger entry belongs to the design.
    const bool reactive = trigger != nullptr;
    // Without a trigger these two values are placeholders; they are read only in the reactive
    // branch.
    const float position = reactive ? trigger->TrackTriggerPositionNormalized : 0.0f;
    const bool onlyPlayer = reactive && trigger->OnlyPlayer;
    // The local copy keeps this service alive during the wait. The track point service is still
    // reached through the builder afterwards, so the builder itself must outlive the task.
    auto service = _animatedTransformService;
    auto controller = co_await service->CreateController(*row, SpawnPose(*instance.TransformReference),
                                                         instance.TransformReference);
    // Stored before it is paused or played, so a throw from the next calls still leaves it for
    // Destroy.
    instance.AnimatedTransform = controller;
    if (reactive) {
        // Paused before the point is registered, so the animation is already standing still when
        // the point takes it over. With a position of 0.3 it waits for a plane at 30% of the
        // track.
        service->Pause(controller);
        _trackPointService->AddPlayAnimationPoint(controller, position, onlyPlayer);
    } else {
        service->Play(controller);
    }
}

void LevelObstaclesBuilder::AddAnimatedComponent(LevelObstacle& obstacle, LevelObstacleInstance& instance,
                                                 const LevelDesign::ObstacleTriggerPoint* trigger) {
    if (!obstacle.AnimatedComponentConfig.has_value()) {
        throw GameException("AddAnimatedComponent Not set animated component link!");
    }
    // The controller gets its own shared, read-only copy, so later edits to the obstacle's
    // configuration do not reach it.
    auto config = std::make_shared<const AnimatedComponentConfig>(*obstacle.AnimatedComponentConfig);
    auto controller = _animatedComponentService->CreateController(
        config, SpawnPose(*instance.TransformReference), instance.TransformReference);
    instance.AnimatedComponent = controller;
    if (trigger != nullptr) {
        _animatedComponentService->Pause(controller);
        _trackPointService->AddPlayAnimationPoint(controller, trigger->TrackTriggerPositionNormalized,
                                                  trigger->OnlyPlayer);
    } else {
        _animatedComponentService->Play(controller);
    }
}

void LevelObstaclesBuilder::AddTrackFollower(LevelObstacle& obstacle, LevelObstacleInstance& instance,
                                             const LevelDesign::ObstacleTriggerPoint* trigger) {
    if (obstacle.AuthoredSpline() != nullptr) {
        throw GameException(
            "Don't set spline directly! It's not implemented yet. Leave it empty, and gameplay track would "
            "be used");
    }
    // Range, speed, offset and finish behaviour come from the obstacle; the spline, just checked
    // to be empty, is replaced by the track's.
    TrackFollowerData data = obstacle.GetTackFollowerData();
    data.Spline = Engine::Ref<Engine::Spline>(_trackService->SplineComponent());
    auto controller = _trackFollowerService->CreateController(instance.TransformReference, data);
    instance.TrackFollower = controller;
    if (trigger != nullptr) {
        _trackFollowerService->Pause(controller);
        _trackPointService->AddPlayAnimationPoint(controller, trigger->TrackTriggerPositionNormalized,
                                                  trigger->OnlyPlayer);
    } else {
        _trackFollowerService->Play(controller);
    }
}

// The null checks let one loop serve static obstacles, animated ones and those whose build stopped
// midway. Within an instance the animation goes before the logic, the reverse of creation.
// Clearing the list makes a second call with it do nothing.
void LevelObstaclesBuilder::Destroy(std::vector<LevelObstacleInstance>& obstacles) {
    for (auto& instance : obstacles) {
        if (instance.AnimatedTransform != nullptr) {
            _animatedTransformService->DestroyController(instance.AnimatedTransform);
        }
        if (instance.AnimatedComponent != nullptr) {
            _animatedComponentService->DestroyController(instance.AnimatedComponent);
        }
        if (instance.TrackFollower != nullptr) {
            _trackFollowerService->DestroyController(instance.TrackFollower);
        }
        if (instance.Logic != nullptr) {
            _obstacleService->DisposeLogic(instance.Logic);
        }
    }
    obstacles.clear();
}

}  // namespace KalvoraGames::Zelvane
