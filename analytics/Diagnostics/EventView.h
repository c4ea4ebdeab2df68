#pragma once

#include <memory>

#include "analytics/Core/IAnalyticsService.h"
#include "engine/Core/Ref.h"
#include "engine/DI/IDisposable.h"
#include "engine/Events/Event.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace KalvoraGames::AnalyticService {

// One row of the diagnostic panel: an event id and a button that sends a test event.
class EventView final : public Engine::Component, public virtual Engine::IDisposable {
public:
    static constexpr const char* kDebugValue = "diagnostic panel debug value";

    // Raised after the row's send did its work (also when nothing was sent).
    Engine::EventHandle<>& OnEventSent() { return _onEventSent; }

    void Initialize(std::shared_ptr<IEventProfile> eventProfile,
                    std::shared_ptr<IAnalyticsService> analyticsService);
    // Generic: the event with every profile parameter set to kDebugValue (a parameter
    // listed twice is set once). Funnel: the first step of the first funnel; nothing when
    // there is no funnel or it has no steps. A refused send raises and OnEventSent is not
    // raised.
    void SendEvent();
    void SetInteractable(bool isInteractable);
    // Removes the button's listeners.
    void Dispose() override;

    void Visit(Engine::FieldVisitor& v) override;

    Engine::Ref<Engine::Text> eventId;
    Engine::Ref<Engine::Button> sendEventButton;

private:
    Engine::Event<> _onEventSent;
    std::shared_ptr<IEventProfile> _eventProfile;
    std::shared_ptr<IAnalyticsService> _analyticsService;
};

}  // namespace KalvoraGames::AnalyticService
