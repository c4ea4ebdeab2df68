/*
 * Stands in for real input by letting a test fire the click events itself. Listeners subscribe
 * through the interface's handles, and the two click methods invoke those same events.
 */
#pragma once

#include <memory>

#include "engine/Events/Event.h"
#include "engine/UI/PointerEventData.h"
#include "ui-service/Runtime/Core/IInputProvider.h"

namespace Testing {

// Raises the UI service's two click events on demand.
class FakeInputProvider final : public KalvoraGames::UISystem::IInputProvider {
public:
    using ReferencePtr = std::shared_ptr<KalvoraGames::UISystem::UIReference>;

    Engine::EventHandle<const ReferencePtr&, Engine::PointerEventData&>& OnClickDetected() override {
        return _click;
    }
    Engine::EventHandle<Engine::PointerEventData&>& OnRootClickDetected() override { return _rootClick; }

    // The event data is a fresh local, so a listener may use it only during the call.
    void Click(const ReferencePtr& reference) {
        Engine::PointerEventData data;
        _click.Invoke(reference, data);
    }
    void RootClick() {
        Engine::PointerEventData data;
        _rootClick.Invoke(data);
    }
    // Sums both events, so zero means that nothing is subscribed to either.
    std::size_t ListenerCount() const { return _click.Count() + _rootClick.Count(); }

private:
    Engine::Event<const ReferencePtr&, Engine::PointerEventData&> _click;
    Engine::Event<Engine::PointerEventData&> _rootClick;
};

}  // namespace Testing
