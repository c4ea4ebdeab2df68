#pragma once

#include "engine/UI/Button.h"
#include "engine/UI/PointerEventData.h"

namespace KalvoraGames::Zelvane {

// A button that clicks on the press itself, for controls that must answer at the touch.
// One press is one click: the click the engine button would raise on release is not
// raised again, so a play or hangar button never fires twice for one tap. A press while
// the button is not interactable does nothing.
class TapButton final : public Engine::Button {
public:
    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerClick(Engine::PointerEventData& data) override;
};

}  // namespace KalvoraGames::Zelvane
