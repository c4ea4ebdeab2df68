/*
 * Moves the click from release to press: OnPointerDown runs the engine button's own press handling
 * first, then raises the click for the left button alone.
 */
#include "game/Scripts/UI/TapButton.h"

#include "engine/Serialization/ComponentRegistry.h"

namespace KalvoraGames::Zelvane {

void TapButton::OnPointerDown(Engine::PointerEventData& data) {
    Button::OnPointerDown(data);
    if (data.button() == Engine::PointerEventData::InputButton::Left && IsInteractable()) {
        InvokeOnClick();
    }
}

void TapButton::OnPointerClick(Engine::PointerEventData&) {
    // The press has clicked already.
}

}  // namespace KalvoraGames::Zelvane

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::TapButton)
