/*
 * Turns left-button pointer events into onClick. The down handler sets the pressed flag and the up
 * handler clears it; the click handler raises the event without consulting that flag.
 */
#include "engine/UI/Button.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/PointerEventData.h"

namespace Engine {

void Button::SetInteractable(bool value) {
    _interactable = value;
    if (!value) {
        _isPointerDown = false;
    }
}

bool Button::IsInteractable() const {
    return _interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteractionAt(sceneObject());
}

void Button::OnPointerDown(PointerEventData& data) {
    if (data.button() == PointerEventData::InputButton::Left && IsInteractable()) {
        _isPointerDown = true;
    }
}

void Button::OnPointerUp(PointerEventData& data) {
    // No interactable test here: a button blocked while held must still drop its pressed state.
    if (data.button() == PointerEventData::InputButton::Left) {
        _isPointerDown = false;
    }
}

void Button::OnPointerClick(PointerEventData& data) {
    // Tested again, since the button may have stopped being interactable after the press was
    // accepted.
    if (data.button() == PointerEventData::InputButton::Left && IsInteractable()) {
        InvokeOnClick();
    }
}

void Button::InvokeOnClick() {
    // A listener may destroy this button (closing its screen); nothing runs after the raise.
    const auto keepAlive = shared_from_this();
    _onClick.Invoke();
}

void Button::Visit(FieldVisitor& visitor) {
    visitor("interactable", _interactable);
}

}  // namespace Engine

ZELVANE_REGISTER_COMPONENT(Engine::Button)
