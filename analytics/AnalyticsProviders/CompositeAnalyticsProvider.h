#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "analytics/AnalyticsProviders/IAnalyticsProvider.h"
#include "engine/Events/Event.h"

namespace KalvoraGames::AnalyticService {

// Fans every event out to the registered providers, in registration order. Events that
// arrive before Initialize has completed wait in a queue and are delivered, oldest first,
// when it completes. A provider that throws while receiving an event is logged as a console
// error naming the provider and the event, and the next provider still receives it.
class CompositeAnalyticsProvider final : public IAnalyticsProvider {
public:
    using SentEvent = Engine::Event<IAnalyticsProvider&, const std::shared_ptr<IEvent>&>;

    // Throws AnalyticsServiceException "Can't register provider after initialization.".
    void RegisterAnalyticsProvider(std::shared_ptr<IAnalyticsProvider> provider);

    // Delivers now when initialised, else queues.
    void SendEvent(const std::shared_ptr<IEvent>& event) override;

    // Initialises the providers one after another through an Initializer (the receiver sees
    // its aggregated progress), then delivers the queue. A failing provider faults the task
    // and everything stays queued. A second call after success completes at once.
    Engine::Task<> Initialize(std::shared_ptr<Base::IProgressReceiver> progressReceiver) override;

    // Raised after an event has reached every provider.
    Engine::EventHandle<IAnalyticsProvider&, const std::shared_ptr<IEvent>&>& OnEventSent() override {
        return _onEventSent;
    }

    bool IsInitialized() const { return _isInitialized; }

private:
    void SendEventInternal(const std::shared_ptr<IEvent>& event);

    SentEvent _onEventSent;
    std::deque<std::shared_ptr<IEvent>> _analyticEvents;
    std::vector<std::shared_ptr<IAnalyticsProvider>> _providers;
    bool _isInitialized = false;
};

}  // namespace KalvoraGames::AnalyticService
