/*
 * Builds value tweens, shakes and delayed calls on top of Tweener and Sequence. For a value tween
 * or a shake, the start value lives in a small shared slot: the startup function fills it when the
 * tween starts, and the apply function reads it on each advance. Tweener::Create has already
 * handed the tween to the engine by the time the caller receives it, so no separate start call is
 * needed.
 */
#include "engine/Motion/Tweening/Tweens.h"

#include <cmath>
#include <utility>

#include "engine/Motion/Tweening/ShakePath.h"
#include "engine/Motion/Tweening/TweenManager.h"

namespace Engine::Tweening {

namespace {

// These overloads let MakeValueTween blend its value types through one name. t is not clamped:
// from 10 to 20, 0.25 gives 12.5 and an overshooting 1.1 gives 21.
float Blend(float a, float b, float t) {
    return a + (b - a) * t;
}
Vector2 Blend(const Vector2& a, const Vector2& b, float t) {
    return a + (b - a) * t;
}
Vector3 Blend(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}
Vector4 Blend(const Vector4& a, const Vector4& b, float t) {
    return a + (b - a) * t;
}
Color Blend(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Slerp follows the arc between the rotations; a component-wise blend would not keep unit length.
Quaternion Blend(const Quaternion& a, const Quaternion& b, float t) {
    return Quaternion::SlerpUnclamped(a, b, t);
}

// The two lambdas are stored as separate functions, so they share the start value through a
// pointer; capturing it by value would leave the apply side with a stale copy. Without a getter
// the start is T{}, and without a setter the tween still runs its time and callbacks but writes
// nothing.
template <class T>
std::shared_ptr<Tweener> MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue,
                                        float duration) {
    auto start = std::make_shared<T>();
    return Tweener::Create(
        duration, [start, getter = std::move(getter)] { *start = getter ? getter() : T{}; },
        [start, setter = std::move(setter), endValue](float t) {
            if (setter) {
                setter(Blend(*start, endValue, t));
            }
        });
}

}  // namespace

// The To overloads differ only in T, which selects the Blend used.
std::shared_ptr<Tweener> Tweens::To(std::function<float()> getter, std::function<void(float)> setter,
                                    float endValue, float duration) {
    return MakeValueTween<float>(std::move(getter), std::move(setter), endValue, duration);
}
std::shared_ptr<Tweener> Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                                    Vector2 endValue, float duration) {
    return MakeValueTween<Vector2>(std::move(getter), std::move(setter), endValue, duration);
}
std::shared_ptr<Tweener> Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                    Vector3 endValue, float duration) {
    return MakeValueTween<Vector3>(std::move(getter), std::move(setter), endValue, duration);
}
std::shared_ptr<Tweener> Tweens::To(std::function<Vector4()> getter, std::function<void(Vector4)> setter,
                                    Vector4 endValue, float duration) {
    return MakeValueTween<Vector4>(std::move(getter), std::move(setter), endValue, duration);
}
std::shared_ptr<Tweener> Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter,
                                    Color endValue, float duration) {
    return MakeValueTween<Color>(std::move(getter), std::move(setter), endValue, duration);
}
std::shared_ptr<Tweener> Tweens::To(std::function<Quaternion()> getter,
                                    std::function<void(Quaternion)> setter, Quaternion endValue,
                                    float duration) {
    return MakeValueTween<Quaternion>(std::move(getter), std::move(setter), endValue, duration);
}

// The path is built at the call, from the arguments given then, but the start is read only when
// the tween starts, after any delay. Offsets are added to that stored start, not to the current
// value, so they do not pile up from frame to frame.
std::shared_ptr<Tweener> Tweens::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                       float duration, Vector3 strength, int vibrato, float randomness,
                                       bool snapping, bool fadeOut, ShakeRandomnessMode randomnessMode,
                                       bool planar) {
    auto path = std::make_shared<const ShakePath>(duration, strength, vibrato, randomness, fadeOut,
                                                  randomnessMode, planar);
    auto start = std::make_shared<Vector3>();
    auto tween = Tweener::Create(
        duration, [start, getter = std::move(getter)] { *start = getter ? getter() : Vector3::zero(); },
        [start, path, snapping, setter = std::move(setter)](float t) {
            if (!setter) {
                return;
            }
            Vector3 value = *start + path->Evaluate(t);
            // Rounds the sum, not the offset, so results are whole even from a fractional start:
            // 2.4 plus 0.3 gives 3.
            if (snapping) {
                value = {std::round(value.x), std::round(value.y), std::round(value.z)};
            }
            setter(value);
        });
    // The shake's shape is in its path; time runs through it evenly.
    tween->SetEase(Ease::Linear);
    return tween;
}

// Killing the returned sequence during the delay cancels the call, while Complete runs it at once.
// With ignoreTimeScale true the delay also passes while the time scale is 0.
std::shared_ptr<Sequence> Tweens::DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale) {
    auto sequence = Sequence::Create();
    sequence->AppendInterval(delay);
    sequence->AppendCallback(std::move(callback));
    sequence->SetUpdate(ignoreTimeScale);
    return sequence;
}

// Reaches all tweens the manager drives, not just those made through this class.
void Tweens::KillAll(bool complete) {
    TweenManager::KillAll(complete);
}

std::size_t Tweens::ActiveCount() {
    return TweenManager::ActiveCount();
}

}  // namespace Engine::Tweening
