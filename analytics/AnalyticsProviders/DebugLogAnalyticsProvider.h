#pragma once

#include <memory>
#include <string>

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
    // The line of the last event: its room is kept, so a line of the usual length allocates nothing.
    std::string _line;
    Engine::Event<IAnalyticsProvider&, const std::shared_ptr<IEvent>&> _onEventSent;
};
