/*
 * Builds tweens for a Transform's position, rotation and scale. Apart from ShakeRotation, the
 * public methods choose a getter and setter pair, or a space for rotations, and leave the work to
 * a shared helper: whole vector, single axis, rotation or vector shake. ShakeRotation stands apart
 * because it shakes an offset rather than the pose itself. Each tween holds a Ref that its getter
 * and setter test on each call, so a destroyed transform is neither read nor written, and has the
 * transform set as its target before it is returned.
 */
#include "engine/Motion/Tweening/TransformTweens.h"

#include "engine/Core/Ref.h"
#include "engine/Motion/Tweening/Tweens.h"
#include "engine/Scene/Transform.h"

namespace Engine::Tweening {

namespace {

// Tweens a whole Vector3 through plain function pointers, so one body serves world position, local
// position and scale. The pointers are captured by value and name free functions, so they stay
// valid however long the tween lives.
std::shared_ptr<Tweener> VectorTween(Transform& transform, Vector3 (*get)(const Transform&),
                                     void (*set)(Transform&, const Vector3&), const Vector3& endValue,
                                     float duration) {
    Ref<Transform> target(&transform);
    auto tween = Tweens::To([target, get] { return target ? get(*target) : Vector3::zero(); },
                            [target, set](Vector3 value) {
                                if (target) {
                                    set(*target, value);
                                }
                            },
                            endValue, duration);
    // With a target set, LinkBroken turns true once the transform is destroyed. Without it the
    // tween would play on to its end with a setter that does nothing.
    tween->SetTarget(transform);
    return tween;
}

// Tweens one component as a float, where axis 0, 1 or 2 stands for x, y or z; the value indexes
// the vector directly, so no other number may be passed.
std::shared_ptr<Tweener> AxisTween(Transform& transform, Vector3 (*get)(const Transform&),
                                   void (*set)(Transform&, const Vector3&), int axis, float endValue,
                                   float duration) {
    Ref<Transform> target(&transform);
    auto tween = Tweens::To([target, get, axis] { return target ? get(*target)[axis] : 0.0f; },
                            [target, get, set, axis](float value) {
                                if (target) {
                                    // The vector is read again on each write and one component
                                    // replaced, so tweens on the other axes keep their progress:
                                    // (1, 2, 3) with axis 1 and value 5 becomes (1, 5, 3). A
                                    // vector captured at the start would undo their work.
                                    Vector3 v = get(*target);
                                    v[axis] = value;
                                    set(*target, v);
                                }
                            },
                            endValue, duration);
    tween->SetTarget(transform);
    return tween;
}

// The local flag picks the space for the getter and the setter alike. If the two differed, the
// first write under a rotated parent would make the object jump.
std::shared_ptr<Tweener> RotationTween(Transform& transform, bool local, const Quaternion& endValue,
                                       float duration) {
    Ref<Transform> target(&transform);
    auto tween = Tweens::To(
        [target, local] {
            if (!target) {
                // Identity is a valid rotation to interpolate from, which an all-zero quaternion
                // is not.
                return Quaternion::identity();
            }
            return local ? target->localRotation() : target->rotation();
        },
        [target, local](Quaternion value) {
            if (!target) {
                return;
            }
            if (local) {
                target->SetLocalRotation(value);
            } else {
                target->SetRotation(value);
            }
        },
        endValue, duration);
    tween->SetTarget(transform);
    return tween;
}

// These functions give the Transform's members the plain signatures that the helpers take. The
// reader and writer handed to a helper must belong to the same property and space, as the tween
// starts from what one returns and writes through the other.
Vector3 GetLocalPosition(const Transform& t) {
    return t.localPosition();
}
void SetLocalPosition(Transform& t, const Vector3& v) {
    t.SetLocalPosition(v);
}
Vector3 GetPosition(const Transform& t) {
    return t.position();
}
void SetPosition(Transform& t, const Vector3& v) {
    t.SetPosition(v);
}
Vector3 GetLocalScale(const Transform& t) {
    return t.localScale();
}
void SetLocalScale(Transform& t, const Vector3& v) {
    t.SetLocalScale(v);
}

// The shake counterpart of VectorTween. The getter reports the property's own value, so the setter
// receives a finished value to store as it is, not an offset. A zero strength on an axis gives
// that axis no offset.
std::shared_ptr<Tweener> ShakeVector(Transform& transform, Vector3 (*get)(const Transform&),
                                     void (*set)(Transform&, const Vector3&), float duration,
                                     const Vector3& strength, int vibrato, float randomness, bool snapping,
                                     bool fadeOut, ShakeRandomnessMode mode) {
    Ref<Transform> target(&transform);
    auto tween = Tweens::Shake([target, get] { return target ? get(*target) : Vector3::zero(); },
                               [target, set](Vector3 value) {
                                   if (target) {
                                       set(*target, value);
                                   }
                               },
                               duration, strength, vibrato, randomness, snapping, fadeOut, mode);
    tween->SetTarget(transform);
    return tween;
}

}  // namespace

// The end value is a world position, whereas LocalMove takes one relative to the parent.
std::shared_ptr<Tweener> TransformTweens::Move(Transform& transform, const Vector3& endValue,
                                               float duration) {
    return VectorTween(transform, GetPosition, SetPosition, endValue, duration);
}
std::shared_ptr<Tweener> TransformTweens::LocalMove(Transform& transform, const Vector3& endValue,
                                                    float duration) {
    return VectorTween(transform, GetLocalPosition, SetLocalPosition, endValue, duration);
}
// Drives x alone, so it can run beside LocalMoveY and LocalMoveZ on the same transform; a
// LocalMove would compete with it, since that writes all three components.
std::shared_ptr<Tweener> TransformTweens::LocalMoveX(Transform& transform, float endValue, float duration) {
    return AxisTween(transform, GetLocalPosition, SetLocalPosition, 0, endValue, duration);
}
std::shared_ptr<Tweener> TransformTweens::LocalMoveY(Transform& transform, float endValue, float duration) {
    return AxisTween(transform, GetLocalPosition, SetLocalPosition, 1, endValue, duration);
}
std::shared_ptr<Tweener> TransformTweens::LocalMoveZ(Transform& transform, float endValue, float duration) {
    return AxisTween(transform, GetLocalPosition, SetLocalPosition, 2, endValue, duration);
}

std::shared_ptr<Tweener> TransformTweens::Rotate(Transform& transform, const Vector3& endEulerAngles,
                                                 float duration) {
    // The angles become a quaternion before the tween sees them, so whole turns are lost: 360
    // degrees is the same rotation as 0, and from 0 a target of 270 is reached by turning 90
    // degrees the other way.
    return RotationTween(transform, false, Quaternion::Euler(endEulerAngles), duration);
}
std::shared_ptr<Tweener> TransformTweens::LocalRotate(Transform& transform, const Vector3& endEulerAngles,
                                                      float duration) {
    return RotationTween(transform, true, Quaternion::Euler(endEulerAngles), duration);
}
std::shared_ptr<Tweener> TransformTweens::LocalRotateQuaternion(Transform& transform,
                                                                const Quaternion& endValue, float duration) {
    return RotationTween(transform, true, endValue, duration);
}

std::shared_ptr<Tweener> TransformTweens::Scale(Transform& transform, const Vector3& endValue,
                                                float duration) {
    return VectorTween(transform, GetLocalScale, SetLocalScale, endValue, duration);
}
// Uniform scale: 2 becomes (2, 2, 2), so a transform with unequal axes loses its proportions on
// the way.
std::shared_ptr<Tweener> TransformTweens::Scale(Transform& transform, float endValue, float duration) {
    return Scale(transform, Vector3{endValue, endValue, endValue}, duration);
}
std::shared_ptr<Tweener> TransformTweens::ScaleX(Transform& transform, float endValue, float duration) {
    return AxisTween(transform, GetLocalScale, SetLocalScale, 0, endValue, duration);
}
std::shared_ptr<Tweener> TransformTweens::ScaleY(Transform& transform, float endValue, float duration) {
    return AxisTween(transform, GetLocalScale, SetLocalScale, 1, endValue, duration);
}
std::shared_ptr<Tweener> TransformTweens::ScaleZ(Transform& transform, float endValue, float duration) {
    return AxisTween(transform, GetLocalScale, SetLocalScale, 2, endValue, duration);
}

// Works on the local position, so a moving parent still carries the object along while it shakes.
std::shared_ptr<Tweener> TransformTweens::ShakePosition(Transform& transform, float duration,
                                                        const Vector3& strength, int vibrato,
                                                        float randomness, bool snapping, bool fadeOut,
                                                        ShakeRandomnessMode randomnessMode) {
    return ShakeVector(transform, GetLocalPosition, SetLocalPosition, duration, strength, vibrato, randomness,
                       snapping, fadeOut, randomnessMode);
}

std::shared_ptr<Tweener> TransformTweens::ShakeRotation(Transform& transform, float duration,
                                                        const Vector3& strength, int vibrato,
                                                        float randomness, bool fadeOut,
                                                        ShakeRandomnessMode randomnessMode) {
    Ref<Transform> target(&transform);
    // Shared by the two lambdas because the getter fills it in and the setter reads it. Captured
    // by value, a plain Quaternion would leave the setter with the identity set here.
    auto start = std::make_shared<Quaternion>(Quaternion::identity());
    // The shake runs on an offset in Euler degrees from zero; the start rotation is read
    // when the tween starts and the offset turns it.
    auto tween = Tweens::Shake(
        [target, start] {
            *start = target ? target->localRotation() : Quaternion::identity();
            // Starting from zero makes the values that reach the setter pure offsets in degrees.
            return Vector3::zero();
        },
        [target, start](Vector3 offset) {
            if (target) {
                // Builds on the stored start, not the current rotation, so the offsets don't pile
                // up and a zero offset gives back the start. With the start on the left, the
                // offset turns the object about its own axes.
                target->SetLocalRotation(*start * Quaternion::Euler(offset));
            }
        },
        duration, strength, vibrato, randomness, false, fadeOut, randomnessMode);
    tween->SetTarget(transform);
    return tween;
}

// Offsets are in units of scale, not a share of it: strength 0.2 around a scale of 1 keeps each
// axis between 0.8 and 1.2.
std::shared_ptr<Tweener> TransformTweens::ShakeScale(Transform& transform, float duration,
                                                     const Vector3& strength, int vibrato, float randomness,
                                                     bool fadeOut, ShakeRandomnessMode randomnessMode) {
    return ShakeVector(transform, GetLocalScale, SetLocalScale, duration, strength, vibrato, randomness,
                       false, fadeOut, randomnessMode);
}

}  // namespace Engine::Tweening
