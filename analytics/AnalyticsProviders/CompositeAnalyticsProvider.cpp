/*
 * Holds events back until the providers are ready, then passes each one straight through.
 * Registration and early sends fill two lists; Initialize runs the providers, drains the waiting
 * events and only then sets the flag that closes registration and turns queueing off. Both the
 * drain and later sends go through SendEventInternal, so they share its error handling and
 * notification.
 */
#include "analytics/AnalyticsProviders/CompositeAnalyticsProvider.h"

#include <exception>
#include <utility>

#include "analytics/Exceptions/AnalyticsServiceException.h"
#include "engine/Core/Console.h"
#include "engine/Core/TypeName.h"
#include "foundation/Base/Runtime/Initialization/Initializer.h"

namespace KalvoraGames::AnalyticService {

void CompositeAnalyticsProvider::RegisterAnalyticsProvider(std::shared_ptr<IAnalyticsProvider> provider) {
    if (_isInitialized) {
        throw AnalyticsServiceException("Can't register provider after initialization.");
    }
    _providers.push_back(std::move(provider));
}

void CompositeAnalyticsProvider::SendEvent(const std::shared_ptr<IEvent>& event) {
    if (_isInitialized) {
        SendEventInternal(event);
    } else {
        _analyticEvents.push_back(event);
    }
}

Engine::Task<> CompositeAnalyticsProvider::Initialize(
    std::shared_ptr<Base::IProgressReceiver> progressReceiver) {
    if (_isInitialized) {
        co_return;
    }
    Base::Initializer initializer;
    if (progressReceiver) {
        initializer.Add(std::move(progressReceiver));
    }
    for (const auto& provider : _providers) {
        initializer.Add(std::static_pointer_cast<Base::IInitializable>(provider));
    }
    // A failure leaves here with the flag still false, so registration stays open and a later call
    // runs the whole provider list again.
    co_await initializer.Initialize();

    // Events sent during the flush join the back of the queue, so delivery keeps send order.
    while (!_analyticEvents.empty()) {
        // The event is taken off the queue before delivery, so providers can append to the queue
        // meanwhile.
        std::shared_ptr<IEvent> event = std::move(_analyticEvents.front());
        _analyticEvents.pop_front();
        SendEventInternal(event);
    }
    _isInitialized = true;
}

void CompositeAnalyticsProvider::SendEventInternal(const std::shared_ptr<IEvent>& event) {
    for (const auto& provider : _providers) {
        try {
            provider->SendEvent(event);
        } catch (const std::exception& error) {
            Engine::Console::Error("Analytics provider " + Engine::RuntimeTypeName(*provider) +
                                   " failed to send event " + event->Id() + ": " +
                                   Engine::Console::Describe(error));
        }
    }
    // Raised once per event, even when a provider threw or none is registered.
    _onEventSent.Invoke(*this, event);
}

}  // namespace KalvoraGames::AnalyticService
