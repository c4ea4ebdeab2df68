#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Math/Color.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Math/Vector4.h"
#include "engine/Motion/Tweening/Sequence.h"
#include "engine/Motion/Tweening/Tween.h"

namespace Engine {
class Transform;
}

namespace Utilities::Tweening {

using TweenPtr = std::shared_ptr<::Engine::Tweening::Tween>;
using SequencePtr = std::shared_ptr<::Engine::Tweening::Sequence>;

// Tweens of values reached through a getter and a setter, and of points travelling along
// Bezier curves whose control points are read through functions.
//
// Each value or path tween is one float tween of a parameter t from 0 to 1 over `duration`
// seconds; the returned handle is that tween, for the caller to ease, delay, loop, play,
// await or kill. No easing is set here: the engine's default applies. The start (value
// tweens) or the leading control points (path tweens) are read in the tween's play
// callback, which is set here: add another play callback with AddOnPlay, not OnPlay. The
// target value, or the last control point, is read at every update, so a moving target is
// followed. Blends are not clamped unless stated, so an overshooting curve goes past the
// target.
class TweenUtility {
public:
    TweenUtility() = delete;

    template <class T>
    using Getter = std::function<T()>;
    template <class T>
    using Setter = std::function<void(T)>;

    static TweenPtr DoFloat(Getter<float> getter, Setter<float> setter, Getter<float> value, float duration);
    // Rounds the blend to the nearest integer, a half to the even one; at completion the
    // setter receives value() once more.
    static TweenPtr DoInt(Getter<int> getter, Setter<int> setter, Getter<int> value, float duration);
    static TweenPtr DoVector2(Getter<::Engine::Vector2> getter, Setter<::Engine::Vector2> setter,
                              Getter<::Engine::Vector2> value, float duration);
    static TweenPtr DoVector3(Getter<::Engine::Vector3> getter, Setter<::Engine::Vector3> setter,
                              Getter<::Engine::Vector3> value, float duration);
    // Direction along the great arc, length linearly.
    static TweenPtr DoVector3Slerp(Getter<::Engine::Vector3> getter, Setter<::Engine::Vector3> setter,
                                   Getter<::Engine::Vector3> value, float duration);
    static TweenPtr DoColor(Getter<::Engine::Color> getter, Setter<::Engine::Color> setter,
                            Getter<::Engine::Color> value, float duration);
    static TweenPtr DoQuaternion(Getter<::Engine::Quaternion> getter, Setter<::Engine::Quaternion> setter,
                                 Getter<::Engine::Quaternion> value, float duration);
    // The shortest way round, with t clamped to 0..1; the result is not wrapped (from 350
    // towards 10 it runs from 350 up to 370).
    static TweenPtr DoAngleDegrees(Getter<float> getter, Setter<float> setter, Getter<float> value,
                                   float duration);
    static TweenPtr DoAngleRadians(Getter<float> getter, Setter<float> setter, Getter<float> value,
                                   float duration);

    // Quadratic (a, b, c) and cubic (a, b, c, d) Bezier paths for 2-, 3- and 4-component
    // points: a, b (and c for the cubic) are read once when the tween starts; the last point
    // at every update. The setter takes the point, or the point and its tangent (the
    // derivative with respect to t).
    template <class Set, class A, class B, class C>
    static TweenPtr DoBezier3(Set setter, A a, B b, C c, float duration) {
        using Point = std::remove_cvref_t<std::invoke_result_t<A&>>;
        return MakeBezier<Point>(ToPathSetter<Point>(std::move(setter)), Getter<Point>(std::move(a)),
                                 Getter<Point>(std::move(b)), Getter<Point>(std::move(c)), nullptr, duration);
    }
    template <class Set, class A, class B, class C, class D>
    static TweenPtr DoBezier4(Set setter, A a, B b, C c, D d, float duration) {
        using Point = std::remove_cvref_t<std::invoke_result_t<A&>>;
        return MakeBezier<Point>(ToPathSetter<Point>(std::move(setter)), Getter<Point>(std::move(a)),
                                 Getter<Point>(std::move(b)), Getter<Point>(std::move(c)),
                                 Getter<Point>(std::move(d)), duration);
    }

    // An empty sequence lasting `duration` seconds, on unscaled time when ignoreTimeScale.
    static SequencePtr Delay(float duration, bool ignoreTimeScale);
    // Delay, then the callback.
    static SequencePtr DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale);
    // DelayedCall, playing; the caller keeps no handle.
    static void PlayDelayedCall(float duration, std::function<void()> action, bool ignoreTimeScale);

    // Squash and stretch of the transform's local scale, linked to its object.
    static SequencePtr DoJellyBounce(::Engine::Transform& transform, float factor, float duration);
    // A uniform scale pulse of the transform's local scale, linked to its object.
    static SequencePtr DoJellyPulse(::Engine::Transform& transform, float factor, float duration);

    // Add a callback after those already set, which stay and run first.
    static TweenPtr AddOnPlay(const TweenPtr& tween, std::function<void()> callback);
    static TweenPtr AddOnComplete(const TweenPtr& tween, std::function<void()> callback);
    static TweenPtr AddOnKill(const TweenPtr& tween, std::function<void()> callback);

private:
    template <class Point>
    using PathSetter = std::function<void(const Point&, const Point&)>;

    template <class Point, class Set>
    static PathSetter<Point> ToPathSetter(Set setter) {
        if constexpr (std::is_invocable_v<Set&, Point, Point>) {
            return [setter = std::move(setter)](const Point& point, const Point& tangent) mutable {
                setter(point, tangent);
            };
        } else {
            return [setter = std::move(setter)](const Point& point, const Point&) mutable { setter(point); };
        }
    }

    // d empty: a quadratic path through a, b, c.
    template <class Point>
    static TweenPtr MakeBezier(PathSetter<Point> setter, Getter<Point> a, Getter<Point> b, Getter<Point> c,
                               Getter<Point> d, float duration);

    // A float tween of t from 0 to 1 handing t to `apply`, with `onPlay` as its play callback.
    static TweenPtr Parameter(std::function<void(float)> apply, std::function<void()> onPlay, float duration);
};

}  // namespace Utilities::Tweening
