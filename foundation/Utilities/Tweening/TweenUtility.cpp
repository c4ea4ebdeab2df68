/*
 * Builds tweens and sequences out of caller functions, plus two ready-made scale effects. The
 * value tweens run a plain parameter from 0 to 1: the start is read when the tween plays, the
 * target is read again at each update, and a blend of the two goes to the setter. The Bezier
 * tweens treat their start and end points the same way. AddOnPlay, AddOnComplete and AddOnKill
 * chain a callback behind an earlier one; the value tweens rely on this to read their start and,
 * for integers, to write the exact end.
 */
#include "foundation/Utilities/Tweening/TweenUtility.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/Motion/Tweening/Ease.h"
#include "engine/Motion/Tweening/TransformTweens.h"
#include "engine/Motion/Tweening/Tweens.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "foundation/Utilities/Curves/Bezier/BezierUtility.h"

namespace Utilities::Tweening {

using ::Engine::Tweening::Ease;
using ::Engine::Tweening::TransformTweens;

namespace {

// What a value tween captures: the caller's functions and the start, read at play.
template <class T>
struct Capture {
    std::function<T()> getter;
    std::function<void(T)> setter;
    std::function<T()> value;
    // Keeps this default when there is no getter, so the blend then starts from T{}.
    T start{};
};

// These overloads don't clamp t, so an ease that overshoots carries the value past its target:
// from 10 to 20 at t = 1.1 gives 21.
float Blend(float a, float b, float t) {
    return a + (b - a) * t;
}
::Engine::Vector2 Blend(const ::Engine::Vector2& a, const ::Engine::Vector2& b, float t) {
    return a + (b - a) * t;
}
::Engine::Vector3 Blend(const ::Engine::Vector3& a, const ::Engine::Vector3& b, float t) {
    return a + (b - a) * t;
}
::Engine::Color Blend(const ::Engine::Color& a, const ::Engine::Color& b, float t) {
    return {Blend(a.r, b.r, t), Blend(a.g, b.g, t), Blend(a.b, b.b, t), Blend(a.a, b.a, t)};
}

// The shared Capture links the two callbacks: the play handler fills in start and the update
// blends from it. Calling value() at each update lets the tween follow a moving target. A missing
// setter or value function leaves the tween running without writing anything.
template <class T, class BlendFn>
TweenPtr ValueTween(std::function<T()> getter, std::function<void(T)> setter, std::function<T()> value,
                    float duration, BlendFn blend) {
    auto capture = std::make_shared<Capture<T>>();
    capture->getter = std::move(getter);
    capture->setter = std::move(setter);
    capture->value = std::move(value);
    // A handler that displaced this one would leave start at its default, so further play
    // callbacks should go through AddOnPlay.
    return TweenUtility::AddOnPlay(
        ::Engine::Tweening::Tweens::To([] { return 0.0f; },
                                       [capture, blend](float t) {
                                           if (capture->setter && capture->value) {
                                               capture->setter(blend(capture->start, capture->value(), t));
                                           }
                                       },
                                       1.0f, duration),
        [capture] {
            if (capture->getter) {
                capture->start = capture->getter();
            }
        });
}

// Takes the shorter way round. The difference is wrapped into 0 to 360, and above 180 it becomes a
// negative step: 350 to 10 wraps -340 to 20 and ends at 370, while 10 to 350 turns 340 into -20
// and ends at -10. The result isn't wrapped back, and exactly 180 goes upward. Unlike in Blend, t
// is clamped, so an overshooting ease stops at the target.
float AngleBlend(float start, float target, float t) {
    float delta = target - start;
    delta = std::clamp(delta - std::floor(delta / 360.0f) * 360.0f, 0.0f, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return start + delta * std::clamp(t, 0.0f, 1.0f);
}

template <class Point>
struct PathCapture {
    std::function<void(const Point&, const Point&)> setter;
    std::function<Point()> a, b, c, d;
    Point sa{}, sb{}, sc{};
};

}  // namespace

TweenPtr TweenUtility::Parameter(std::function<void(float)> apply, std::function<void()> onPlay,
                                 float duration) {
    auto tween = ::Engine::Tweening::Tweens::To([] { return 0.0f; }, std::move(apply), 1.0f, duration);
    tween->OnPlay(std::move(onPlay));
    return tween;
}

TweenPtr TweenUtility::DoFloat(Getter<float> getter, Setter<float> setter, Getter<float> value,
                               float duration) {
    return ValueTween<float>(std::move(getter), std::move(setter), std::move(value), duration,
                             [](float a, float b, float t) { return Blend(a, b, t); });
}

// The blend runs in float, so each update converts and rounds. setter and value are copied into
// the lambdas, not moved, because the completion callback uses them again.
TweenPtr TweenUtility::DoInt(Getter<int> getter, Setter<int> setter, Getter<int> value, float duration) {
    auto floatSetter = [setter](float v) {
        if (setter) {
            // nearbyint rounds a half to the even neighbour in the default rounding mode.
            setter(static_cast<int>(std::nearbyint(v)));
        }
    };
    // The getter and value wrappers are never empty, so a missing function counts as 0 here
    // instead of stopping the writes.
    auto tween =
        ValueTween<float>([getter] { return getter ? static_cast<float>(getter()) : 0.0f; }, floatSetter,
                          [value] { return value ? static_cast<float>(value()) : 0.0f; }, duration,
                          [](float a, float b, float t) { return Blend(a, b, t); });
    // Writes the target once more without the float step, which can't hold every int: 16777217
    // becomes 16777216 as a float. Handlers a caller adds later with AddOnComplete run after this
    // write.
    return AddOnComplete(tween, [setter, value] {
        if (setter && value) {
            setter(value());
        }
    });
}

TweenPtr TweenUtility::DoVector2(Getter<::Engine::Vector2> getter, Setter<::Engine::Vector2> setter,
                                 Getter<::Engine::Vector2> value, float duration) {
    return ValueTween<::Engine::Vector2>(
        std::move(getter), std::move(setter), std::move(value), duration,
        [](const auto& a, const auto& b, float t) { return Blend(a, b, t); });
}

TweenPtr TweenUtility::DoVector3(Getter<::Engine::Vector3> getter, Setter<::Engine::Vector3> setter,
                                 Getter<::Engine::Vector3> value, float duration) {
    return ValueTween<::Engine::Vector3>(
        std::move(getter), std::move(setter), std::move(value), duration,
        [](const auto& a, const auto& b, float t) { return Blend(a, b, t); });
}

TweenPtr TweenUtility::DoVector3Slerp(Getter<::Engine::Vector3> getter, Setter<::Engine::Vector3> setter,
                                      Getter<::Engine::Vector3> value, float duration) {
    // SlerpUnclamped keeps turning past the target when the ease overshoots, in line with Blend.
    return ValueTween<::Engine::Vector3>(
        std::move(getter), std::move(setter), std::move(value), duration,
        [](const auto& a, const auto& b, float t) { return ::Engine::Vector3::SlerpUnclamped(a, b, t); });
}

TweenPtr TweenUtility::DoColor(Getter<::Engine::Color> getter, Setter<::Engine::Color> setter,
                               Getter<::Engine::Color> value, float duration) {
    return ValueTween<::Engine::Color>(std::move(getter), std::move(setter), std::move(value), duration,
                                       [](const auto& a, const auto& b, float t) { return Blend(a, b, t); });
}

TweenPtr TweenUtility::DoQuaternion(Getter<::Engine::Quaternion> getter, Setter<::Engine::Quaternion> setter,
                                    Getter<::Engine::Quaternion> value, float duration) {
    return ValueTween<::Engine::Quaternion>(
        std::move(getter), std::move(setter), std::move(value), duration,
        [](const auto& a, const auto& b, float t) { return ::Engine::Quaternion::SlerpUnclamped(a, b, t); });
}

TweenPtr TweenUtility::DoAngleDegrees(Getter<float> getter, Setter<float> setter, Getter<float> value,
                                      float duration) {
    return ValueTween<float>(std::move(getter), std::move(setter), std::move(value), duration, AngleBlend);
}

// Converts to degrees and back so that AngleBlend can wrap at 360: 0 to 3/2 pi becomes 0 to 270,
// takes the shorter step of -90 and ends at -1/2 pi.
TweenPtr TweenUtility::DoAngleRadians(Getter<float> getter, Setter<float> setter, Getter<float> value,
                                      float duration) {
    constexpr float toDegrees = 180.0f / std::numbers::pi_v<float>;
    constexpr float toRadians = std::numbers::pi_v<float> / 180.0f;
    return ValueTween<float>([getter] { return getter ? getter() * toDegrees : 0.0f; },
                             [setter](float degrees) {
                                 if (setter) {
                                     setter(degrees * toRadians);
                                 }
                             },
                             [value] { return value ? value() * toDegrees : 0.0f; }, duration, AngleBlend);
}

// Start and control points are frozen at play, while the end point is read at each update, so the
// far end of the curve can follow a moving target. setter, a, b and c are called unchecked and
// must be set; an empty std::function would throw std::bad_function_call.
template <class Point>
TweenPtr TweenUtility::MakeBezier(PathSetter<Point> setter, Getter<Point> a, Getter<Point> b, Getter<Point> c,
                                  Getter<Point> d, float duration) {
    using ::Utilities::Curves::Bezier::BezierUtility;
    auto capture = std::make_shared<PathCapture<Point>>();
    capture->setter = std::move(setter);
    capture->a = std::move(a);
    capture->b = std::move(b);
    capture->c = std::move(c);
    capture->d = std::move(d);
    // An empty d selects the quadratic curve, where c is the end point; with d set, c is the
    // second control point. The test reads capture->d because d itself has been moved from.
    const bool cubic = static_cast<bool>(capture->d);
    return Parameter(
        [capture, cubic](float t) {
            if (cubic) {
                const Point end = capture->d();
                capture->setter(BezierUtility::Cubic(capture->sa, capture->sb, capture->sc, end, t),
                                BezierUtility::CubicTangent(capture->sa, capture->sb, capture->sc, end, t));
            } else {
                const Point end = capture->c();
                capture->setter(BezierUtility::Quadratic(capture->sa, capture->sb, end, t),
                                BezierUtility::QuadraticTangent(capture->sa, capture->sb, end, t));
            }
        },
        [capture, cubic] {
            capture->sa = capture->a();
            capture->sb = capture->b();
            if (cubic) {
                capture->sc = capture->c();
            }
        },
        duration);
}

// The template body lives in this source file, so code elsewhere links to these instantiations;
// another point type needs its own one here.
template TweenPtr TweenUtility::MakeBezier<::Engine::Vector2>(PathSetter<::Engine::Vector2>,
                                                              Getter<::Engine::Vector2>,
                                                              Getter<::Engine::Vector2>,
                                                              Getter<::Engine::Vector2>,
                                                              Getter<::Engine::Vector2>, float);
template TweenPtr TweenUtility::MakeBezier<::Engine::Vector3>(PathSetter<::Engine::Vector3>,
                                                              Getter<::Engine::Vector3>,
                                                              Getter<::Engine::Vector3>,
                                                              Getter<::Engine::Vector3>,
                                                              Getter<::Engine::Vector3>, float);
template TweenPtr TweenUtility::MakeBezier<::Engine::Vector4>(PathSetter<::Engine::Vector4>,
                                                              Getter<::Engine::Vector4>,
                                                              Getter<::Engine::Vector4>,
                                                              Getter<::Engine::Vector4>,
                                                              Getter<::Engine::Vector4>, float);

SequencePtr TweenUtility::Delay(float duration, bool ignoreTimeScale) {
    auto sequence = ::Engine::Tweening::Sequence::Create();
    sequence->AppendInterval(duration);
    sequence->SetUpdate(ignoreTimeScale);
    return sequence;
}

SequencePtr TweenUtility::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    auto sequence = Delay(delay, ignoreTimeScale);
    sequence->AppendCallback(std::move(callback));
    return sequence;
}

// Plays the sequence and returns nothing, so the caller has no handle to stop it with; DelayedCall
// gives one.
void TweenUtility::PlayDelayedCall(float duration, std::function<void()> action, bool ignoreTimeScale) {
    DelayedCall(duration, std::move(action), ignoreTimeScale)->Play();
}

// The scale at the time of the call is taken as the rest scale. With scale 1, factor 1.2 and
// duration 1 it rises to 1.2 in 0.1 s, falls halfway to 1.1 in 0.05 s and springs back to 1 in
// 0.85 s; the three shares add up to the whole duration.
SequencePtr TweenUtility::DoJellyPulse(::Engine::Transform& transform, float factor, float duration) {
    const ::Engine::Vector3 s = transform.localScale();
    const ::Engine::Vector3 peak = s * factor;
    auto sequence = ::Engine::Tweening::Sequence::Create();
    sequence->Append(TransformTweens::Scale(transform, peak, 0.1f * duration)->SetEase(Ease::OutSine));
    sequence->Append(
        TransformTweens::Scale(transform, s + (peak - s) * 0.5f, 0.05f * duration)->SetEase(Ease::InSine));
    sequence->Append(TransformTweens::Scale(transform, s, 0.85f * duration)->SetEase(Ease::OutElastic));
    sequence->SetLink(transform.sceneObject());
    return sequence;
}

// With a factor above 1, x widens while y flattens, and y leads. For duration 1, r is 0.95: x and
// z take 0.145, 0.0475 and 0.8075 s, 1 s in total, while y takes 0.095, 0.0475 and 0.8075 s and is
// done 0.05 s earlier.
SequencePtr TweenUtility::DoJellyBounce(::Engine::Transform& transform, float factor, float duration) {
    using Axis = TweenPtr (*)(::Engine::Transform&, float, float);
    const ::Engine::Vector3 s = transform.localScale();
    const float d = duration;
    const float r = d - 0.05f * d;
    // One track per axis: three steps, each to `targets[i]` in `times[i]`.
    auto track = [&transform](Axis scale, const float(&targets)[3], const float(&times)[3]) {
        auto steps = ::Engine::Tweening::Sequence::Create();
        steps->Append(scale(transform, targets[0], times[0])->SetEase(Ease::OutSine));
        steps->Append(scale(transform, targets[1], times[1])->SetEase(Ease::InSine));
        steps->Append(scale(transform, targets[2], times[2])->SetEase(Ease::OutElastic));
        return steps;
    };
    const float wide = s.x * factor;
    // Mirrors the factor about 1: with 1.2, x goes to 1.2 times its scale and y to 0.8 times.
    // Above 2 the y target changes sign.
    const float low = s.y * (2.0f - factor);
    auto x =
        track([](auto& t, float v, float time) -> TweenPtr { return TransformTweens::ScaleX(t, v, time); },
              {wide, s.x + (wide - s.x) * 0.5f, s.x}, {0.05f * d + 0.1f * r, 0.05f * r, 0.85f * r});
    auto y =
        track([](auto& t, float v, float time) -> TweenPtr { return TransformTweens::ScaleY(t, v, time); },
              {low, s.y + (low - s.y) * 0.5f, s.y}, {0.1f * r, 0.05f * r, 0.85f * r});
    // z has its rest scale as the target of all three steps, so it is held there for the length of
    // the x track.
    auto z =
        track([](auto& t, float v, float time) -> TweenPtr { return TransformTweens::ScaleZ(t, v, time); },
              {s.z, s.z, s.z}, {0.05f * d + 0.1f * r, 0.05f * r, 0.85f * r});
    auto outer = ::Engine::Tweening::Sequence::Create();
    outer->Append(x)->Join(y)->Join(z);
    outer->SetLink(transform.sceneObject());
    return outer;
}

// The current handler is read and wrapped before OnPlay is given the new one, so the earlier
// callback still runs, and runs first. A null tween is handed back as null.
TweenPtr TweenUtility::AddOnPlay(const TweenPtr& tween, std::function<void()> callback) {
    if (tween) {
        tween->OnPlay([before = tween->onPlay(), callback = std::move(callback)] {
            if (before) {
                before();
            }
            if (callback) {
                callback();
            }
        });
    }
    return tween;
}

// Chains as AddOnPlay does; the exact last write of DoInt and the release in DisposableTween
// depend on it.
TweenPtr TweenUtility::AddOnComplete(const TweenPtr& tween, std::function<void()> callback) {
    if (tween) {
        tween->OnComplete([before = tween->onComplete(), callback = std::move(callback)] {
            if (before) {
                before();
            }
            if (callback) {
                callback();
            }
        });
    }
    return tween;
}

// Handlers added first run first here too, and an empty callback is skipped.
TweenPtr TweenUtility::AddOnKill(const TweenPtr& tween, std::function<void()> callback) {
    if (tween) {
        tween->OnKill([before = tween->onKill(), callback = std::move(callback)] {
            if (before) {
                before();
            }
            if (callback) {
                callback();
            }
        });
    }
    return tween;
}

}  // namespace Utilities::Tweening
