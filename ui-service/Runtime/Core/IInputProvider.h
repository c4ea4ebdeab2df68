#pragma once

#include <memory>

#include "engine/Events/EventHandle.h"

namespace Engine {
class PointerEventData;
}

namespace KalvoraGames::UISystem {

class UIReference;

// The clicks closing conditions listen to: on an opened widget's layout (with the widget's
// reference), and on no widget (the root click panel, the dimmed background).
class IInputProvider {
public:
    virtual ~IInputProvider() = default;

    virtual ::Engine::EventHandle<const std::shared_ptr<UIReference>&, ::Engine::PointerEventData&>&
    OnClickDetected() = 0;
    virtual ::Engine::EventHandle<::Engine::PointerEventData&>& OnRootClickDetected() = 0;
};

}  // namespace KalvoraGames::UISystem
