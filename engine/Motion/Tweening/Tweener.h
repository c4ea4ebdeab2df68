#pragma once

#include <functional>
#include <memory>

#include "engine/Motion/Tweening/Tween.h"

namespace Engine::Tweening {

// A tween of one value: at its start it runs `startup` (which reads the start value), and
// on every advance it hands `apply` the eased fraction of its cycle (0 at the start,
// 1 at the end; beyond them for overshooting curves). Made through Tweens::To and the
// shortcuts of TransformTweens and RectTransformTweens.
class Tweener final : public Tween {
public:
    using StartupFunction = std::function<void()>;
    using ApplyFunction = std::function<void(float easedFraction)>;

    // Use Create: the tween engine must own every tween.
    Tweener(float duration, StartupFunction startup, ApplyFunction apply);

    // Makes a tween and hands it to the engine, which plays it from the next frame.
    static std::shared_ptr<Tweener> Create(float duration, StartupFunction startup, ApplyFunction apply);

protected:
    void Startup() override;
    void Apply(float time, bool backwards) override;

private:
    StartupFunction _startup;
    ApplyFunction _apply;
};

}  // namespace Engine::Tweening
