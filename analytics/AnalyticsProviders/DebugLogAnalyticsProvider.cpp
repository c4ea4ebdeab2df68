/*
 * Renders an event into a reused buffer, logs it, and only then notifies subscribers.
 */
#include "analytics/AnalyticsProviders/DebugLogAnalyticsProvider.h"

#include "engine/Core/Console.h"

void DebugLogAnalyticsProvider::SendEvent(const std::shared_ptr<IEvent>& event) {
    _line.clear();
    event->AppendText(_line);
    Engine::Console::Info(_line);
    _onEventSent.Invoke(*this, event);
}
