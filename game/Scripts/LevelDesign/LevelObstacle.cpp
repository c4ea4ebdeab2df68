/*
 * Holds the authored settings of one placed obstacle, reads them by field name, and hands its
 * movement settings out as a single value. Layout references left empty are filled by searching
 * the object's hierarchy.
 */
#include "game/Scripts/LevelDesign/LevelObstacle.h"

#include "engine/Serialization/ComponentRegistry.h"

namespace KalvoraGames::Zelvane {

// Returns a fresh copy, so the caller may replace its Spline without changing the obstacle.
TrackFollowerData LevelObstacle::GetTackFollowerData() const {
    TrackFollowerData data;
    data.Spline = _spline;
    data.SplineRange = _splineRange;
    data.MoveSpeed = _splineSpeed;
    data.SplineOffsetX = _splineOffsetX;
    data.IsDestroyOnFinish = _isDestroyOnFinish;
    return data;
}

// An authored reference wins; the search runs only for a null one, so repeated calls are harmless.
// A detached obstacle has no hierarchy to search and keeps its nulls.
void LevelObstacle::FindLayouts() {
    if (!isAttached()) {
        return;
    }
    if (ObstaclePhysicsLayout == nullptr) {
        ObstaclePhysicsLayout = Engine::Ref<KalvoraGames::Zelvane::ObstaclePhysicsLayout>(
            GetComponentInChildren<KalvoraGames::Zelvane::ObstaclePhysicsLayout>(true));
    }
    if (ObstacleViewLayout == nullptr) {
        ObstacleViewLayout = Engine::Ref<KalvoraGames::Zelvane::ObstacleViewLayout>(
            GetComponentInChildren<KalvoraGames::Zelvane::ObstacleViewLayout>(true));
    }
}

// Leaves _spline alone; SetAuthoredSpline sets that one.
void LevelObstacle::SetTrackFollowerSettings(Engine::Vector2 splineRange, float splineSpeed,
                                             float splineOffsetX, bool isDestroyOnFinish) {
    _splineRange = splineRange;
    _splineSpeed = splineSpeed;
    _splineOffsetX = splineOffsetX;
    _isDestroyOnFinish = isDestroyOnFinish;
}

// The strings are the keys used in authored data, so renaming one here cuts existing levels off
// from that field.
void LevelObstacle::Visit(Engine::FieldVisitor& v) {
    v("_spline", _spline);
    v("_splineRange", _splineRange);
    v("_splineSpeed", _splineSpeed);
    v("_splineOffsetX", _splineOffsetX);
    v("_isDestroyOnFinish", _isDestroyOnFinish);
    v("ObstaclePhysicsLayout", ObstaclePhysicsLayout);
    v("ObstacleViewLayout", ObstacleViewLayout);
    v("SelfTemplate", SelfTemplate);
    v("ObstacleId", ObstacleId);
    // AnimationType is matched by these names, so a new enum value needs its own entry here.
    v("AnimationType", AnimationType,
      {{EAnimation::None, "None"},
       {EAnimation::Animator, "Animator"},
       {EAnimation::Component, "Component"},
       {EAnimation::TrackFollower, "TrackFollower"}});
    v("AnimatedTransformId", AnimatedTransformId);
    v("AnimatedComponentConfig", AnimatedComponentConfig);
}

}  // namespace KalvoraGames::Zelvane

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::LevelObstacle)
