/*
 * Hands the chase camera's settings to a field visitor under fixed string keys. The top-level
 * visit passes the two shake groups as whole values, and each group has its own visit for its
 * parts.
 */
#include "game/Scripts/Game/GameplayCamera/GameplayCameraConfig.h"

#include "engine/Serialization/FieldVisitor.h"

namespace KalvoraGames::Zelvane {

void GameplayCameraConfig::ShakeData::Visit(Engine::FieldVisitor& v) {
    v("IsEnabled", IsEnabled);
    v("Frequency", Frequency);
    v("Angles", Angles);
    v("Curve", Curve);
}

// Uses the same keys as the speed shake. They stay apart because each group is visited under its
// own name, "Shake" or "Hit".
void GameplayCameraConfig::HitData::Visit(Engine::FieldVisitor& v) {
    v("IsEnabled", IsEnabled);
    v("Frequency", Frequency);
    v("Angles", Angles);
    v("Curve", Curve);
}

// A setting added to the struct must be added here too, or the visitor does not see it.
void GameplayCameraConfig::Visit(Engine::FieldVisitor& v) {
    v("AssetKey", AssetKey);
    v("FieldOfViewBase", FieldOfViewBase);
    v("FieldOfViewMax", FieldOfViewMax);
    v("PlayerCameraBaseOffset", PlayerCameraBaseOffset);
    v("PlayerCameraMaxOffset", PlayerCameraMaxOffset);
    v("AheadOnSplineBasePositionLook", AheadOnSplineBasePositionLook);
    v("AheadOnSplineMaxPositionLook", AheadOnSplineMaxPositionLook);
    v("AdditionalCameraBaseHeight", AdditionalCameraBaseHeight);
    v("AdditionalCameraMaxHeight", AdditionalCameraMaxHeight);
    v("CameraUpLerpSpeedFactor", CameraUpLerpSpeedFactor);
    v("TrackNormalLerpSpeedFactor", TrackNormalLerpSpeedFactor);
    v("NeedJumpFix", NeedJumpFix);
    v("JumpFixLerpSpeedFactor", JumpFixLerpSpeedFactor);
    v("Shake", Shake);
    v("Hit", Hit);
}

}  // namespace KalvoraGames::Zelvane
