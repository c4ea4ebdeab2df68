/*
 * Turns an object at a steady rate by tweening an angle through one full turn and writing it as a
 * rotation about the axis. The tween restarts without end, and since 0 and 360 degrees are the
 * same orientation, the loop has no visible seam. Awake builds it paused, the enable and disable
 * hooks run and hold it, and OnDestroy kills it.
 */
#include "foundation/Utilities/Tweening/Spinner.h"

#include <cmath>

#include "engine/Math/Color.h"
#include "engine/Math/Quaternion.h"
#include "engine/Motion/Tweening/Ease.h"
#include "engine/Motion/Tweening/LoopType.h"
#include "engine/Scene/Transform.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"
#include "foundation/Utilities/Engine/GizmosUtility.h"
#include "foundation/Utilities/Tweening/TweenUtility.h"

namespace Utilities::Tweening {

void Spinner::SetAngle(float angle) {
    transform().SetLocalRotation(::Engine::Quaternion::AngleAxis(angle, axis));
}

void Spinner::Awake() {
    // A zero speed would make an endless tween of infinite duration; the spinner stays still.
    if (speed == 0.0f || !std::isfinite(speed)) {
        return;
    }
    // The duration is one turn at the given speed, with the direction carried by the end angle:
    // speed 90 goes from 0 to -360 in 4 s, speed -45 from 0 to 360 in 8 s.
    const float end = speed >= 0.0f ? -360.0f : 360.0f;
    ::Engine::Ref<Spinner> self(this);
    _tween = TweenUtility::DoFloat([] { return 0.0f; },
                                   [self](float angle) {
                                       if (self) {
                                           // SetAngle reads the axis at each update, so a change
                                           // to it shows while spinning, whereas speed is fixed
                                           // into the tween at Awake.
                                           self->SetAngle(angle);
                                       }
                                   },
                                   [end] { return end; }, std::abs(360.0f / speed));
    _tween->SetLoops(-1, ::Engine::Tweening::LoopType::Restart)->SetEase(::Engine::Tweening::Ease::Linear);
    _tween->Pause();
}

void Spinner::OnEnable() {
    if (_tween) {
        _tween->Play();
    }
}

void Spinner::OnDisable() {
    if (_tween) {
        _tween->Pause();
    }
}

void Spinner::OnDestroy() {
    if (_tween) {
        _tween->Kill(false);
        _tween = nullptr;
    }
}

void Spinner::DrawGizmosSelected() const {
    auto* parent = transform().parent();
    // The spin is a local rotation that leaves its own axis in place, so the parent's rotation is
    // all that turns the line.
    const ::Engine::Quaternion turn =
        parent != nullptr ? parent->rotation() : ::Engine::Quaternion::identity();
    ::Utilities::Engine::GizmosUtility::DrawRay(transform().position(), turn * axis, 1.0f,
                                   ::Engine::Color{0.0f, 1.0f, 0.0f, 1.0f});
}

void Spinner::Visit(::Engine::FieldVisitor& visitor) {
    visitor("axis", axis);
    visitor("speed", speed);
}

}  // namespace Utilities::Tweening

ZELVANE_REGISTER_COMPONENT(Utilities::Tweening::Spinner)
