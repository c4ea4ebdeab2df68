#pragma once

#include "engine/Motion/Tweening/Ease.h"

namespace Engine::Tweening {

// Evaluates the easing curves. A curve maps the time fraction t (0..1) to the eased fraction:
// 0 at t = 0 and 1 at t = 1; back and elastic curves overshoot in between.
class Easing {
public:
    Easing() = delete;

    static float Evaluate(Ease ease, float t);
};

}  // namespace Engine::Tweening
