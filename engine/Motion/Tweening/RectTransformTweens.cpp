/*
 * Builds tweens that drive a RectTransform's anchored position, as a whole, along one axis or as a
 * shake. Each builder wraps the rect in a Ref, captures that in a getter and a setter for
 * Tweens::To or Tweens::Shake, and then sets the rect as the tween's target. The Ref is tested on
 * each call, so once the rect is gone the getter yields zero and the setter does nothing.
 */
#include "engine/Motion/Tweening/RectTransformTweens.h"

#include "engine/Core/Ref.h"
#include "engine/Motion/Tweening/Tweens.h"
#include "engine/UI/RectTransform.h"

namespace Engine::Tweening {

namespace {
std::shared_ptr<Tweener> AxisTween(RectTransform& rect, int axis, float endValue, float duration) {
    Ref<RectTransform> target(&rect);
    auto tween = Tweens::To(
        [target, axis] {
            if (!target) {
                return 0.0f;
            }
            return axis == 0 ? target->anchoredPosition().x : target->anchoredPosition().y;
        },
        [target, axis](float value) {
            if (target) {
                // Reads the position afresh on each write and replaces one component, so an x
                // tween and a y tween can share a rect: (10, 20) with value 15 on axis 0 becomes
                // (15, 20).
                Vector2 position = target->anchoredPosition();
                (axis == 0 ? position.x : position.y) = value;
                target->SetAnchoredPosition(position);
            }
        },
        endValue, duration);
    // Lets LinkBroken report the loss of the rect; the Ref checks alone would leave the tween
    // running without effect.
    tween->SetTarget(rect);
    return tween;
}
}  // namespace

std::shared_ptr<Tweener> RectTransformTweens::AnchorPos(RectTransform& rect, const Vector2& endValue,
                                                        float duration) {
    Ref<RectTransform> target(&rect);
    auto tween = Tweens::To([target] { return target ? target->anchoredPosition() : Vector2{}; },
                            [target](Vector2 value) {
                                if (target) {
                                    target->SetAnchoredPosition(value);
                                }
                            },
                            endValue, duration);
    tween->SetTarget(rect);
    return tween;
}

std::shared_ptr<Tweener> RectTransformTweens::AnchorPosX(RectTransform& rect, float endValue,
                                                         float duration) {
    return AxisTween(rect, 0, endValue, duration);
}

std::shared_ptr<Tweener> RectTransformTweens::AnchorPosY(RectTransform& rect, float endValue,
                                                         float duration) {
    return AxisTween(rect, 1, endValue, duration);
}

std::shared_ptr<Tweener> RectTransformTweens::ShakeAnchorPos(RectTransform& rect, float duration,
                                                             const Vector2& strength, int vibrato,
                                                             float randomness, bool snapping, bool fadeOut,
                                                             ShakeRandomnessMode randomnessMode) {
    Ref<RectTransform> target(&rect);
    // The shake works on Vector3, so the position is widened on reading and z is dropped on
    // writing.
    auto tween =
        Tweens::Shake([target] { return target ? Vector3(target->anchoredPosition()) : Vector3::zero(); },
                      [target](Vector3 value) {
                          if (target) {
                              target->SetAnchoredPosition(Vector2{value.x, value.y});
                          }
                      },
                      duration, Vector3{strength.x, strength.y, 0.0f}, vibrato, randomness, snapping, fadeOut,
                      randomnessMode, true);
    tween->SetTarget(rect);
    return tween;
}

}  // namespace Engine::Tweening
