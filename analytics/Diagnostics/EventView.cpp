/*
 * Fills one row with an event id and turns a press of its button into a test event. Initialize
 * must run first, because SendEvent uses both stored pointers without checking them. A press runs
 * SendEvent, which picks the generic or the funnel call and then raises the row's own event for
 * its listeners.
 */
#include "analytics/Diagnostics/EventView.h"

#include <utility>

#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"

ZELVANE_REGISTER_COMPONENT(KalvoraGames::AnalyticService::EventView)

namespace KalvoraGames::AnalyticService {

void EventView::Initialize(std::shared_ptr<IEventProfile> eventProfile,
                           std::shared_ptr<IAnalyticsService> analyticsService) {
    _eventProfile = std::move(eventProfile);
    _analyticsService = std::move(analyticsService);
    // The text and the button are each optional: a row without one skips that part of the set-up.
    if (eventId) {
        eventId->SetText(_eventProfile->EventId());
    }
    if (sendEventButton) {
        sendEventButton->onClick().AddListener(Engine::Action<>::From<&EventView::SendEvent>(*this));
    }
}

void EventView::SendEvent() {
    if (_eventProfile->EventType() == EventType::Generic) {
        ParameterMap values;
        for (const auto& id : _eventProfile->Parameters()) {
            values.Set(id, kDebugValue);
        }
        _analyticsService->SendEvent(_eventProfile->EventId(), values);
    } else {
        // Every type other than Generic lands here. The funnel id and step come from the first
        // funnel, but the event id is still this row's own.
        const auto funnels = _analyticsService->FunnelProfiles();
        if (!funnels.empty()) {
            const auto steps = funnels.front()->FunnelSteps();
            if (!steps.empty()) {
                _analyticsService->SendFunnelEvent(_eventProfile->EventId(), funnels.front()->FunnelId(),
                                                   steps.front().step);
            }
        }
    }
    _onEventSent.Invoke();
}

void EventView::SetInteractable(bool isInteractable) {
    if (sendEventButton) {
        sendEventButton->SetInteractable(isInteractable);
    }
}

void EventView::Dispose() {
    if (sendEventButton) {
        sendEventButton->onClick().RemoveAllListeners();
    }
}

void EventView::Visit(Engine::FieldVisitor& v) {
    v("eventId", eventId);
    v("sendEventButton", sendEventButton);
}

}  // namespace KalvoraGames::AnalyticService
