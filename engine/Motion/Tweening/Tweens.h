#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/Math/Color.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Math/Vector4.h"
#include "engine/Motion/Tweening/Sequence.h"
#include "engine/Motion/Tweening/ShakeRandomnessMode.h"
#include "engine/Motion/Tweening/Tweener.h"

namespace Engine::Tweening {

// Entry points of the tween engine. A value tween reads its start from the getter when it
// starts and hands the setter the blend towards endValue (not clamped: overshooting curves
// go past it). Tweens ease with OutQuad unless told otherwise; sequences are linear.
class Tweens {
public:
    Tweens() = delete;

    static std::shared_ptr<Tweener> To(std::function<float()> getter, std::function<void(float)> setter,
                                       float endValue, float duration);
    static std::shared_ptr<Tweener> To(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                                       Vector2 endValue, float duration);
    static std::shared_ptr<Tweener> To(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                       Vector3 endValue, float duration);
    static std::shared_ptr<Tweener> To(std::function<Vector4()> getter, std::function<void(Vector4)> setter,
                                       Vector4 endValue, float duration);
    static std::shared_ptr<Tweener> To(std::function<Color()> getter, std::function<void(Color)> setter,
                                       Color endValue, float duration);
    // Spherical blend of rotations.
    static std::shared_ptr<Tweener> To(std::function<Quaternion()> getter,
                                       std::function<void(Quaternion)> setter, Quaternion endValue,
                                       float duration);

    // Shakes a vector value around its start: the setter receives start + the shake's offset
    // (ShakePath), ending on the start. planar keeps z at 0. snapping rounds to whole units.
    static std::shared_ptr<Tweener> Shake(std::function<Vector3()> getter,
                                          std::function<void(Vector3)> setter, float duration,
                                          Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                                          bool snapping = false, bool fadeOut = true,
                                          ShakeRandomnessMode randomnessMode = ShakeRandomnessMode::Full,
                                          bool planar = false);

    // A sequence that waits delay seconds, then calls the callback.
    static std::shared_ptr<Sequence> DelayedCall(float delay, TweenCallback callback,
                                                 bool ignoreTimeScale = true);

    static void KillAll(bool complete = false);
    static std::size_t ActiveCount();
};

}  // namespace Engine::Tweening
