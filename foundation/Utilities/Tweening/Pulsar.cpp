/*
 * Swings the local scale between its value at Awake and a multiple of it with a single endless
 * tween. Awake builds the tween paused, the enable and disable hooks run and hold it, and
 * OnDestroy kills and drops it.
 */
#include "foundation/Utilities/Tweening/Pulsar.h"

#include "engine/Motion/Tweening/Ease.h"
#include "engine/Motion/Tweening/LoopType.h"
#include "engine/Scene/Transform.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"
#include "foundation/Utilities/Tweening/TweenUtility.h"

namespace Utilities::Tweening {

void Pulsar::Awake() {
    const ::Engine::Vector3 from = transform().localScale();
    const ::Engine::Vector3 to = from * scale;
    ::Engine::Ref<::Engine::Transform> target(&transform());
    // Both ends are fixed copies, so later edits to scale or period don't reach the tween. One leg
    // takes half the period: a start of 1 with scale 1.5 and period 1 grows to 1.5 in 0.5 s and
    // shrinks back in 0.5 s.
    _tween = TweenUtility::DoVector3([from] { return from; },
                                     [target](::Engine::Vector3 value) {
                                         if (target) {
                                             target->SetLocalScale(value);
                                         }
                                     },
                                     [to] { return to; }, period * 0.5f);
    _tween->SetLoops(-1, ::Engine::Tweening::LoopType::Yoyo)->SetEase(::Engine::Tweening::Ease::InOutSine);
    _tween->Pause();
}

void Pulsar::OnEnable() {
    if (_tween) {
        _tween->Play();
    }
}

void Pulsar::OnDisable() {
    if (_tween) {
        _tween->Pause();
    }
}

void Pulsar::OnDestroy() {
    if (_tween) {
        _tween->Kill(false);
        _tween = nullptr;
    }
}

void Pulsar::Visit(::Engine::FieldVisitor& visitor) {
    visitor("scale", scale);
    visitor("period", period);
}

}  // namespace Utilities::Tweening

ZELVANE_REGISTER_COMPONENT(Utilities::Tweening::Pulsar)
