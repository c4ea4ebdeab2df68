#pragma once

#include <memory>

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Motion/Tweening/ShakeRandomnessMode.h"
#include "engine/Motion/Tweening/Tweener.h"

namespace Engine {
class Transform;
}

namespace Engine::Tweening {

// Tweens of a Transform's pose. Each reads its start when it starts, targets the transform
// (the tween dies with it) and eases with OutQuad unless told otherwise. Rotations take the
// shortest way to the target rotation.
class TransformTweens {
public:
    TransformTweens() = delete;

    static std::shared_ptr<Tweener> Move(Transform& transform, const Vector3& endValue, float duration);
    static std::shared_ptr<Tweener> LocalMove(Transform& transform, const Vector3& endValue, float duration);
    static std::shared_ptr<Tweener> LocalMoveX(Transform& transform, float endValue, float duration);
    static std::shared_ptr<Tweener> LocalMoveY(Transform& transform, float endValue, float duration);
    static std::shared_ptr<Tweener> LocalMoveZ(Transform& transform, float endValue, float duration);

    static std::shared_ptr<Tweener> Rotate(Transform& transform, const Vector3& endEulerAngles,
                                           float duration);
    static std::shared_ptr<Tweener> LocalRotate(Transform& transform, const Vector3& endEulerAngles,
                                                float duration);
    static std::shared_ptr<Tweener> LocalRotateQuaternion(Transform& transform, const Quaternion& endValue,
                                                          float duration);

    static std::shared_ptr<Tweener> Scale(Transform& transform, const Vector3& endValue, float duration);
    static std::shared_ptr<Tweener> Scale(Transform& transform, float endValue, float duration);
    static std::shared_ptr<Tweener> ScaleX(Transform& transform, float endValue, float duration);
    static std::shared_ptr<Tweener> ScaleY(Transform& transform, float endValue, float duration);
    static std::shared_ptr<Tweener> ScaleZ(Transform& transform, float endValue, float duration);

    // Shakes of the local position, the local rotation (strength in degrees per Euler axis,
    // applied on top of the start rotation) and the local scale. See ShakePath.
    static std::shared_ptr<Tweener> ShakePosition(
        Transform& transform, float duration, const Vector3& strength, int vibrato = 10,
        float randomness = 90.0f, bool snapping = false, bool fadeOut = true,
        ShakeRandomnessMode randomnessMode = ShakeRandomnessMode::Full);
    static std::shared_ptr<Tweener> ShakeRotation(
        Transform& transform, float duration, const Vector3& strength, int vibrato = 10,
        float randomness = 90.0f, bool fadeOut = true,
        ShakeRandomnessMode randomnessMode = ShakeRandomnessMode::Full);
    static std::shared_ptr<Tweener> ShakeScale(
        Transform& transform, float duration, const Vector3& strength, int vibrato = 10,
        float randomness = 90.0f, bool fadeOut = true,
        ShakeRandomnessMode randomnessMode = ShakeRandomnessMode::Full);
};

}  // namespace Engine::Tweening
