#include "analytics/AnalyticsProviders/DebugLogAnalyticsProvider.h"

#include "engine/Core/Console.h"

void DebugLogAnalyticsProvider::SendEvent(const std::shared_ptr<IEvent>& event) {
    Engine::Console::Info(event->ToString());
    _onEventSent.Invoke(*this, event);
}
