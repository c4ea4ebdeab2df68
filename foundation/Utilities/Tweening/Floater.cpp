/*
 * Sets an object swinging about its current pose by stepping back half of a random offset and half
 * of a random turn, then tweening across the full amount and back without end. Awake makes the
 * draws once and builds one tween per axis for position and one per axis for rotation, six in all.
 * It leaves them paused in _tweens, which the enable and disable hooks then play and pause.
 */
#include "foundation/Utilities/Tweening/Floater.h"

#include "engine/Math/Quaternion.h"
#include "engine/Motion/Tweening/Ease.h"
#include "engine/Motion/Tweening/LoopType.h"
#include "engine/Motion/Tweening/TransformTweens.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"
#include "foundation/Utilities/Tweening/TweenUtility.h"

namespace Utilities::Tweening {

using ::Engine::Tweening::Ease;
using ::Engine::Tweening::LoopType;

void Floater::Awake() {
    auto& t = transform();
    auto& object = sceneObject();

    ::Engine::Vector3 offset = positionStrength.GetRandom();
    offset.x *= DrawSign();
    offset.y *= DrawSign();
    offset.z *= DrawSign();
    // Half the offset is taken off first so that the old position becomes the middle of the swing:
    // x = 2 with an offset of 1 starts at 1.5 and goes to 2.5.
    t.SetLocalPosition(t.localPosition() - offset * 0.5f);
    const ::Engine::Vector3 start = t.localPosition();
    using Move = std::shared_ptr<::Engine::Tweening::Tweener> (*)(::Engine::Transform&, float, float);
    const Move moves[3] = {::Engine::Tweening::TransformTweens::LocalMoveX,
                           ::Engine::Tweening::TransformTweens::LocalMoveY,
                           ::Engine::Tweening::TransformTweens::LocalMoveZ};
    // Each axis draws its own duration, so with a wide range the three swings run out of step
    // instead of tracing one straight line.
    for (int axis = 0; axis < 3; ++axis) {
        auto tween = moves[axis](t, start[axis] + offset[axis], positionDuration.GetRandom());
        tween->SetLoops(-1, LoopType::Yoyo)->SetEase(Ease::InOutSine)->SetLink(object);
        _tweens.Add(tween);
    }

    ::Engine::Vector3 angles = rotationStrength.GetRandom();
    angles.x *= DrawSign();
    angles.y *= DrawSign();
    angles.z *= DrawSign();
    const ::Engine::Vector3 from = t.localEulerAngles() - angles * 0.5f;
    const ::Engine::Vector3 to = from + angles;
    t.SetLocalRotation(::Engine::Quaternion::Euler(from));
    ::Engine::Ref<::Engine::Transform> target(&t);
    for (int axis = 0; axis < 3; ++axis) {
        const float fromAngle = from[axis];
        const float toAngle = to[axis];
        auto tween =
            TweenUtility::DoFloat([fromAngle] { return fromAngle; },
                                  [target, axis](float angle) {
                                      if (target) {
                                          ::Engine::Vector3 euler = target->localEulerAngles();
                                          // Just this tween's angle is replaced in the angles read
                                          // back: three tweens share the one rotation, and writing
                                          // a whole vector would undo the other two axes.
                                          euler[axis] = angle;
                                          target->SetLocalRotation(::Engine::Quaternion::Euler(euler));
                                      }
                                  },
                                  [toAngle] { return toAngle; }, rotationDuration.GetRandom());
        tween->SetLoops(-1, LoopType::Yoyo)->SetEase(Ease::InOutSine)->SetLink(object);
        _tweens.Add(tween);
    }
    // Played by OnEnable, so a disabled component stays still.
    _tweens.PauseAll();
}

void Floater::Visit(::Engine::FieldVisitor& visitor) {
    visitor("positionDuration", positionDuration);
    visitor("positionStrength", positionStrength);
    visitor("rotationDuration", rotationDuration);
    visitor("rotationStrength", rotationStrength);
}

}  // namespace Utilities::Tweening

ZELVANE_REGISTER_COMPONENT(Utilities::Tweening::Floater)
