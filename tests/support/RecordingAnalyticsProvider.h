/*
 * Stands in for an analytics back end by keeping the shared event pointers it is given. SendEvent
 * appends to Events and then raises the sent notification, while Ids and FunnelSteps build a new
 * list from Events on each call.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsProviders/IAnalyticsProvider.h"
#include "analytics/Core/AnalyticServiceConstants.h"
#include "analytics/Core/IEvent.h"
#include "engine/Events/Event.h"
#include "engine/Tasks/Task.h"

namespace Testing {

// An analytics back end that keeps every event handed to it, in order.
class RecordingAnalyticsProvider final : public KalvoraGames::AnalyticService::IAnalyticsProvider {
public:
    using IEvent = KalvoraGames::AnalyticService::IEvent;

    Engine::Task<> Initialize(std::shared_ptr<KalvoraGames::Base::IProgressReceiver>) override { co_return; }
    void SendEvent(const std::shared_ptr<IEvent>& event) override {
        // Stored before the handlers run, so a handler that reads Events already finds this event
        // there. The readers below dereference each entry, so events must not be null.
        Events.push_back(event);
        _onEventSent.Invoke(*this, event);
    }
    Engine::EventHandle<IAnalyticsProvider&, const std::shared_ptr<IEvent>&>& OnEventSent() override {
        return _onEventSent;
    }

    // The ids of the events, in order.
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& event : Events) {
            ids.push_back(event->Id());
        }
        return ids;
    }
    // The step of every funnel event, in order.
    std::vector<std::string> FunnelSteps() const {
        std::vector<std::string> steps;
        for (const auto& event : Events) {
            // Events without this parameter are skipped, so positions need not match those in
            // Events: of three events where only the second has a step, one entry results.
            if (const auto* step = event->Parameters().Find(
                    KalvoraGames::AnalyticService::AnalyticServiceConstants::FunnelStepParameter)) {
                steps.push_back(step->ToString());
            }
        }
        return steps;
    }

    std::vector<std::shared_ptr<IEvent>> Events;

private:
    Engine::Event<IAnalyticsProvider&, const std::shared_ptr<IEvent>&> _onEventSent;
};

}  // namespace Testing
