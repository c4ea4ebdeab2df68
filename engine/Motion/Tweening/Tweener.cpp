/*
 * Turns the tween's start and advance hooks into calls to two functions given at creation, either
 * of which may be empty.
 */
#include "engine/Motion/Tweening/Tweener.h"

#include <utility>

#include "engine/Motion/Tweening/TweenManager.h"

namespace Engine::Tweening {

Tweener::Tweener(float duration, StartupFunction startup, ApplyFunction apply)
    : Tween(duration), _startup(std::move(startup)), _apply(std::move(apply)) {}

std::shared_ptr<Tweener> Tweener::Create(float duration, StartupFunction startup, ApplyFunction apply) {
    auto tween = std::make_shared<Tweener>(duration, std::move(startup), std::move(apply));
    TweenManager::Add(tween);
    return tween;
}

void Tweener::Startup() {
    if (_startup) {
        _startup();
    }
}

void Tweener::Apply(float time, bool backwards) {
    const float d = duration();
    // A zero-length cycle cannot be divided by, so it shows its end (1), or its start (0) when
    // backwards. Otherwise 0.5 s into a 2 s cycle gives 0.25 before easing.
    const float fraction = d > 0.0f ? time / d : (backwards ? 0.0f : 1.0f);
    if (_apply) {
        _apply(Eased(fraction));
    }
}

}  // namespace Engine::Tweening
