/*
 * Takes the place of an analytics service and turns its send calls into entries of one list that
 * tests read back. The send methods all go through Record, which either throws for a refused id or
 * appends an entry. Initialize and ClearFunnel only raise counters, the profile getters return
 * empty lists, and the Register calls drop their argument and return the service itself so that
 * chained calls still work.
 */
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "analytics/Core/IAnalyticsService.h"
#include "analytics/Core/ParameterMap.h"
#include "analytics/Exceptions/AnalyticsServiceException.h"
#include "engine/Loop/Time.h"

namespace Testing {

// An analytics service that records what is sent to it, with the frame of each send, and
// refuses the event ids it is told to (as the real service refuses an unknown id).
class RecordingAnalyticsService final : public KalvoraGames::AnalyticService::IAnalyticsService {
public:
    struct Sent {
        std::string id;
        KalvoraGames::AnalyticService::ParameterMap values;
        int frame = 0;
        // "event" for SendEvent, "funnel:<funnel>:<step>" for SendFunnelEvent.
        std::string kind;
    };

    std::vector<Sent> sent;
    // Checked at the moment of each send, so ids must be added before the sends that should fail;
    // entries already recorded stay.
    std::set<std::string> refusedIds;
    int initializeCalls = 0;
    int clearFunnelCalls = 0;

    // The ids sent, in order.
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const Sent& entry : sent) {
            ids.push_back(entry.id);
        }
        return ids;
    }

    Engine::Task<> Initialize(std::shared_ptr<KalvoraGames::Base::IProgressReceiver>) override {
        ++initializeCalls;
        co_return;
    }
    std::vector<std::shared_ptr<KalvoraGames::AnalyticService::IEventProfile>> EventProfiles()
        const override {
        return {};
    }
    std::vector<std::shared_ptr<KalvoraGames::AnalyticService::IFunnelProfile>> FunnelProfiles()
        const override {
        return {};
    }
    void OpenDiagnosticsPanel() override {}
    void CloseDiagnosticsPanel() override {}
    void SendFunnelEvent(const std::string& eventId, const std::string& funnelId, const std::string& stepId,
                         std::shared_ptr<KalvoraGames::AnalyticService::IParametersFormatter>) override {
        // No values are kept here, and the funnel and step are found only in the kind: funnel "f"
        // with step "s" gives "funnel:f:s".
        Record(eventId, {}, "funnel:" + funnelId + ":" + stepId);
    }
    void SendEvent(std::shared_ptr<KalvoraGames::AnalyticService::IEvent>,
                   std::shared_ptr<KalvoraGames::AnalyticService::IParametersFormatter>) override {
        // The event object is not read, so its own id does not reach the list; this fixed text
        // takes its place, and is also what refusedIds must hold to refuse such a send.
        Record("<ready-made event>", {}, "event");
    }
    void SendEvent(const std::string& id, const KalvoraGames::AnalyticService::ParameterMap& additionalValues,
                   std::shared_ptr<KalvoraGames::AnalyticService::IParametersFormatter>) override {
        Record(id, additionalValues, "event");
    }
    void ClearFunnel() override { ++clearFunnelCalls; }
    IAnalyticsService& RegisterEventProfile(
        std::shared_ptr<KalvoraGames::AnalyticService::IEventProfile>) override {
        return *this;
    }
    IAnalyticsService& RegisterParameterProvider(
        std::shared_ptr<KalvoraGames::AnalyticService::IAnalyticsParametersProvider>) override {
        return *this;
    }
    IAnalyticsService& RegisterAnalyticsProvider(
        std::shared_ptr<KalvoraGames::AnalyticService::IAnalyticsProvider>) override {
        return *this;
    }
    IAnalyticsService& RegisterFunnelProfile(
        std::shared_ptr<KalvoraGames::AnalyticService::IFunnelProfile>) override {
        return *this;
    }

private:
    void Record(const std::string& id, const KalvoraGames::AnalyticService::ParameterMap& values,
                const std::string& kind) {
        // Tested before the append, so a refused send leaves no entry. With "a" refused, sending
        // "a" throws, and a later "b" becomes the first entry.
        if (refusedIds.count(id) != 0) {
            throw KalvoraGames::AnalyticService::AnalyticsServiceException("Event with id: " + id +
                                                                           " not registered.");
        }
        // The values follow the field order of Sent. The id and the kind are both strings, so
        // swapping them would still compile and record wrong entries.
        sent.push_back({id, values, Engine::Time::frameCount(), kind});
    }
};

}  // namespace Testing
