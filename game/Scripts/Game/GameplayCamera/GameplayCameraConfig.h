#pragma once

#include <string>

#include "engine/Math/Vector3.h"
#include "engine/Motion/AnimationCurve.h"

namespace Engine {
class FieldVisitor;
}

namespace KalvoraGames::Zelvane {

// The chase camera's settings (a configuration asset of the level scope). Offsets are in the
// flight frame (x right, y up, z forward), in world units; look-ahead distances are along the
// track, in world units; fields of view in degrees; lerp factors per second.
struct GameplayCameraConfig {
    // Noise shake settings: per Euler axis a frequency and an amplitude in degrees, and the
    // shake's weight curve.
    struct ShakeData {
        bool IsEnabled = true;
        Engine::Vector3 Frequency{5.0f, 5.0f, 5.0f};
        Engine::Vector3 Angles{2.0f, 2.0f, 1.0f};
        // Weight by normalised speed: a straight line from 0 to 1.
        Engine::AnimationCurve Curve{
            {Engine::Keyframe(0.0f, 0.0f, 0.0f, 1.0f), Engine::Keyframe(1.0f, 1.0f, 1.0f, 0.0f)}};

        void Visit(Engine::FieldVisitor& v);
    };
    struct HitData {
        bool IsEnabled = true;
        Engine::Vector3 Frequency{5.0f, 5.0f, 5.0f};
        Engine::Vector3 Angles{2.0f, 2.0f, 1.0f};
        // Weight by seconds since the hit: from 1 down to 0 over a second.
        Engine::AnimationCurve Curve{
            {Engine::Keyframe(0.0f, 1.0f, 0.0f, -2.0f), Engine::Keyframe(1.0f, 0.0f, 0.0f, 0.0f)}};

        void Visit(Engine::FieldVisitor& v);
    };

    std::string AssetKey;
    float FieldOfViewBase = 60.0f;
    float FieldOfViewMax = 60.0f;
    Engine::Vector3 PlayerCameraBaseOffset;
    Engine::Vector3 PlayerCameraMaxOffset;
    float AheadOnSplineBasePositionLook = 0.0f;
    float AheadOnSplineMaxPositionLook = 0.0f;
    float AdditionalCameraBaseHeight = 0.0f;
    float AdditionalCameraMaxHeight = 0.0f;
    float CameraUpLerpSpeedFactor = 5.0f;
    float TrackNormalLerpSpeedFactor = 5.0f;
    bool NeedJumpFix = true;
    float JumpFixLerpSpeedFactor = 5.0f;
    ShakeData Shake;
    HitData Hit;

    void Visit(Engine::FieldVisitor& v);
};

}  // namespace KalvoraGames::Zelvane
