/*
 * Builds three endless yoyo tweens for a UI rectangle, one for each anchored coordinate and one
 * for the turn about z, from strengths drawn once in Awake. The rectangle and its rotation are
 * first set back by half of the drawn amount, and the tweens cross to the other half. They are
 * stored paused, so the motion waits for OnEnable.
 */
#include "foundation/Utilities/Tweening/FloaterUI.h"

#include "engine/Core/Console.h"
#include "engine/Math/Quaternion.h"
#include "engine/Motion/Tweening/Ease.h"
#include "engine/Motion/Tweening/LoopType.h"
#include "engine/Motion/Tweening/RectTransformTweens.h"
#include "engine/Motion/Tweening/TransformTweens.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"
#include "engine/UI/RectTransform.h"

namespace Utilities::Tweening {

using ::Engine::Tweening::Ease;
using ::Engine::Tweening::LoopType;
using ::Engine::Tweening::RectTransformTweens;

void FloaterUI::Awake() {
    auto& object = sceneObject();
    auto* rect = object.GetComponent<::Engine::RectTransform>();
    // Returning here leaves _tweens empty, so the rotation drift is skipped as well.
    if (rect == nullptr) {
        ::Engine::Console::Error("FloaterUI on '" + object.name() +
                                 "' needs a RectTransform; it stays still");
        return;
    }
    ::Engine::Vector2 offset = positionStrength.GetRandom();
    offset.x *= DrawSign();
    offset.y *= DrawSign();
    rect->SetAnchoredPosition(rect->anchoredPosition() - offset * 0.5f);
    // The start is read after the step back, so each target lies one full offset away: x = 100
    // with an offset of 10 runs from 95 to 105.
    const ::Engine::Vector2 start = rect->anchoredPosition();
    _tweens.Add(RectTransformTweens::AnchorPosX(*rect, start.x + offset.x, positionDuration.GetRandom())
                    ->SetLoops(-1, LoopType::Yoyo)
                    ->SetEase(Ease::InOutSine)
                    ->SetLink(object));
    _tweens.Add(RectTransformTweens::AnchorPosY(*rect, start.y + offset.y, positionDuration.GetRandom())
                    ->SetLoops(-1, LoopType::Yoyo)
                    ->SetEase(Ease::InOutSine)
                    ->SetLink(object));

    const float angle = rotationStrength.GetRandom() * DrawSign();
    auto& t = transform();
    const ::Engine::Vector3 e = t.localEulerAngles();
    const ::Engine::Vector3 from{e.x, e.y, e.z - angle * 0.5f};
    t.SetLocalRotation(::Engine::Quaternion::Euler(from));
    // The target keeps the x and y angles and changes z alone, so one tween is enough: z = 0 with
    // an angle of 10 swings from -5 to 5.
    _tweens.Add(::Engine::Tweening::TransformTweens::LocalRotate(t, {from.x, from.y, from.z + angle},
                                                                 rotationDuration.GetRandom())
                    ->SetLoops(-1, LoopType::Yoyo)
                    ->SetEase(Ease::InOutSine)
                    ->SetLink(object));
    _tweens.PauseAll();
}

void FloaterUI::Visit(::Engine::FieldVisitor& visitor) {
    visitor("positionDuration", positionDuration);
    visitor("positionStrength", positionStrength);
    visitor("rotationDuration", rotationDuration);
    visitor("rotationStrength", rotationStrength);
}

}  // namespace Utilities::Tweening

ZELVANE_REGISTER_COMPONENT(Utilities::Tweening::FloaterUI)
