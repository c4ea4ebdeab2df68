#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsProviders/IAnalyticsProvider.h"
#include "analytics/Core/IAnalyticsParametersProvider.h"
#include "analytics/Core/IEvent.h"
#include "analytics/Core/IEventProfile.h"
#include "analytics/Core/IFunnelProfile.h"
#include "analytics/Core/IParametersFormatter.h"
#include "analytics/Core/ParameterMap.h"
#include "foundation/Base/Runtime/Initialization/IInitializable.h"

namespace KalvoraGames::AnalyticService {

// The one entry point through which the game sends analytics events. Register providers and
// profiles first, Initialize once, then send; sends before Initialize are queued and
// delivered, in order, when it completes. Refusals throw AnalyticsServiceException.
class IAnalyticsService : public virtual Base::IInitializable {
public:
    // The registered runtime profiles, in registration order.
    virtual std::vector<std::shared_ptr<IEventProfile>> EventProfiles() const = 0;
    virtual std::vector<std::shared_ptr<IFunnelProfile>> FunnelProfiles() const = 0;

    virtual void OpenDiagnosticsPanel() = 0;
    virtual void CloseDiagnosticsPanel() = 0;

    // Sends the step of a registered funnel through the event `eventId`.
    virtual void SendFunnelEvent(const std::string& eventId, const std::string& funnelId,
                                 const std::string& stepId,
                                 std::shared_ptr<IParametersFormatter> formatter = nullptr) = 0;
    // Sends a ready-made event (its profile must be registered); no attached events are added.
    virtual void SendEvent(std::shared_ptr<IEvent> event,
                           std::shared_ptr<IParametersFormatter> formatter = nullptr) = 0;
    // Builds and sends the event of a registered profile. Parameters come from the parameter
    // providers first, then from `additionalValues`; other entries of it are ignored. A null
    // formatter means the service's default one.
    virtual void SendEvent(const std::string& id, const ParameterMap& additionalValues = {},
                           std::shared_ptr<IParametersFormatter> parametersFormatter = nullptr) = 0;

    // Forgets every reported funnel step, in memory and on disk.
    virtual void ClearFunnel() = 0;

    virtual IAnalyticsService& RegisterEventProfile(std::shared_ptr<IEventProfile> profile) = 0;
    virtual IAnalyticsService& RegisterParameterProvider(
        std::shared_ptr<IAnalyticsParametersProvider> parametersProvider) = 0;
    virtual IAnalyticsService& RegisterAnalyticsProvider(
        std::shared_ptr<IAnalyticsProvider> analyticsProvider) = 0;
    virtual IAnalyticsService& RegisterFunnelProfile(std::shared_ptr<IFunnelProfile> profile) = 0;
};

}  // namespace KalvoraGames::AnalyticService
