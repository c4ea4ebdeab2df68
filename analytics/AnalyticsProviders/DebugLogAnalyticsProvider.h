#pragma once

#include <memory>

#include "analytics/AnalyticsProviders/IAnalyticsProvider.h"
#include "engine/Events/Event.h"

// Writes every event's text form to the engine console at information level.
class DebugLogAnalyticsProvider final : public KalvoraGames::AnalyticService::IAnalyticsProvider {
public:
    using IEvent = KalvoraGames::AnalyticService::IEvent;
    using IAnalyticsProvider = KalvoraGames::AnalyticService::IAnalyticsProvider;

    Engine::Task<> Initialize(std::shared_ptr<KalvoraGames::Base::IProgressReceiver>) override { co_return; }
    void SendEvent(const std::shared_ptr<IEvent>& event) override;
    Engine::EventHandle<IAnalyticsProvider&, const std::shared_ptr<IEvent>&>& OnEventSent() override {
        return _onEventSent;
    }

private:
    Engine::Event<IAnalyticsProvider&, const std::shared_ptr<IEvent>&> _onEventSent;
};
