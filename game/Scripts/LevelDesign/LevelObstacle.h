#pragma once

#include <optional>

#include "engine/Core/Ref.h"
#include "engine/Math/Vector2.h"
#include "engine/Motion/Spline.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Serialization/FieldVisitor.h"
#include "game/Scripts/AnimatedComponent/AnimatedComponentConfig.h"
#include "game/Scripts/AnimatedTransform/AnimatedTransformId.h"
#include "game/Scripts/Obstacle/ObstacleConfigId.h"
#include "game/Scripts/Obstacle/Physics/ObstaclePhysicsLayout.h"
#include "game/Scripts/Obstacle/View/ObstacleViewLayout.h"
#include "game/Scripts/TrackFollower/TrackFollowerData.h"

namespace KalvoraGames::Zelvane {

// One obstacle placed in a level by a designer: its layouts, its configuration row and how
// it moves. Its own transform is the obstacle's pose (world position and rotation, local
// scale).
//
// Authored fields: "_spline", "_splineRange", "_splineSpeed", "_splineOffsetX",
// "_isDestroyOnFinish", "ObstaclePhysicsLayout", "ObstacleViewLayout", "SelfTemplate",
// "ObstacleId" ({"Id": "row"}), "AnimationType" ("None", "Animator", "Component",
// "TrackFollower"), "AnimatedTransformId" ({"Id": "row"}), "AnimatedComponentConfig" (the
// configuration written inline; null or left out when not set).
class LevelObstacle final : public Engine::Component {
public:
    enum class EAnimation { None = 0, Animator = 1, Component = 2, TrackFollower = 3 };

    Engine::Ref<KalvoraGames::Zelvane::ObstaclePhysicsLayout> ObstaclePhysicsLayout;
    Engine::Ref<KalvoraGames::Zelvane::ObstacleViewLayout> ObstacleViewLayout;
    Engine::Ref<Engine::SceneObject> SelfTemplate;
    KalvoraGames::Zelvane::ObstacleConfigId ObstacleId;
    EAnimation AnimationType = EAnimation::None;
    KalvoraGames::Zelvane::AnimatedTransformId AnimatedTransformId;
    std::optional<KalvoraGames::Zelvane::AnimatedComponentConfig> AnimatedComponentConfig;

    bool IsAnimatedTransformUsed() const { return AnimationType == EAnimation::Animator; }
    bool IsAnimatedComponentUsed() const { return AnimationType == EAnimation::Component; }
    bool IsTrackFollowerUsed() const { return AnimationType == EAnimation::TrackFollower; }

    // The follower settings; Spline is the authored one (which must stay empty).
    TrackFollowerData GetTackFollowerData() const;
    // The authored spline (the race requires it to be empty: it uses the track's).
    const Engine::Ref<Engine::Spline>& AuthoredSpline() const { return _spline; }

    // Fills a missing layout with the first one found on this object or below it.
    void FindLayouts();

    void Visit(Engine::FieldVisitor& v) override;

    // Set the follower settings from code (tests, tools).
    void SetTrackFollowerSettings(Engine::Vector2 splineRange, float splineSpeed, float splineOffsetX,
                                  bool isDestroyOnFinish);
    void SetAuthoredSpline(Engine::Ref<Engine::Spline> spline) { _spline = std::move(spline); }

protected:
    // Authored scenes get their missing layouts filled, as the editor would on saving.
    void Awake() override { FindLayouts(); }

private:
    Engine::Ref<Engine::Spline> _spline;
    Engine::Vector2 _splineRange;
    float _splineSpeed = 0.0f;
    float _splineOffsetX = 0.0f;
    bool _isDestroyOnFinish = true;
};

}  // namespace KalvoraGames::Zelvane
