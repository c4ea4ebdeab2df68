#pragma once

#include "engine/Events/Event.h"
#include "engine/Scene/Component.h"
#include "engine/UI/IPointerClickHandler.h"

namespace KalvoraGames::UISystem {

// A panel whose clicks count as clicks on no widget (the UI root's, the fader's); a raycast
// target on the same object makes it hittable.
class UIClickPanel final : public ::Engine::Component, public ::Engine::IPointerClickHandler {
public:
    ::Engine::EventHandle<::Engine::PointerEventData&>& OnPointerClickDetected() { return _onPointerClickDetected; }

    void OnPointerClick(::Engine::PointerEventData& eventData) override {
        if (!_onPointerClickDetected.IsEmpty()) {
            _onPointerClickDetected.Invoke(eventData);
        }
    }

private:
    ::Engine::Event<::Engine::PointerEventData&> _onPointerClickDetected;
};

}  // namespace KalvoraGames::UISystem
