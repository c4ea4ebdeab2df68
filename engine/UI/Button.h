#pragma once

#include "engine/Scene/Component.h"
#include "engine/UI/IPointerClickHandler.h"
#include "engine/UI/IPointerDownHandler.h"
#include "engine/UI/IPointerUpHandler.h"
#include "engine/UI/UIEvent.h"

namespace Engine {

// A clickable control. It takes pointer events from the EventSystem on its object (the
// hit area is a RaycastTarget there, usually its Image); a left-button click raises
// onClick while the button is interactable: its own flag set and every CanvasGroup above it
// interactable, and the component active and enabled. A button that is not interactable
// still catches the pointer (it is hit) but ignores the presses.
//
// A click listener may close the screen that owns the button: the button is kept alive
// until the raise returns and does nothing after it.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    UIEvent<>& onClick() noexcept { return _onClick; }

    bool interactable() const noexcept { return _interactable; }
    void SetInteractable(bool value);
    // The own flag, the canvas groups above and the component's activity together.
    bool IsInteractable() const;
    // Between an accepted pointer down and its pointer up (for the pressed look).
    bool isPointerDown() const noexcept { return _isPointerDown; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

    void Visit(FieldVisitor& visitor) override;

protected:
    void OnDisable() override { _isPointerDown = false; }
    // Raises onClick, keeping this button alive for the raise.
    void InvokeOnClick();

private:
    UIEvent<> _onClick;
    bool _interactable = true;
    bool _isPointerDown = false;
};

}  // namespace Engine
