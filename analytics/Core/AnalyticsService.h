#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticsProviders/CompositeAnalyticsProvider.h"
#include "analytics/Configuration/AnalyticServiceSettings.h"
#include "analytics/Configuration/IEventsContainer.h"
#include "analytics/Core/Event.h"
#include "analytics/Core/IAnalyticsService.h"
#include "analytics/Core/OrderedMap.h"
#include "analytics/Core/RuntimeEventProfile.h"
#include "analytics/Core/RuntimeFunnelProfile.h"
#include "analytics/Diagnostics/AnalyticServiceDiagnosticPanel.h"
#include "engine/Core/Ref.h"

namespace KalvoraGames::AnalyticService {

// The analytics service over the authored definitions (see IAnalyticsService).
//
// A send builds the event of the profile (parameters: a parameter provider's value first,
// else the caller's, else unresolved), checks it may go (a funnel step goes once per
// install), merges the attached events' parameters, reformats and hands it to the
// composite provider. A funnel step is recorded as reported only at the hand-over, so a
// send that fails on the way can be made again.
class AnalyticsService final : public IAnalyticsService,
                               public std::enable_shared_from_this<AnalyticsService> {
public:
    // Both may be null. Copies the settings' funnel parameter names into
    // AnalyticServiceConstants and opens the step storage of every funnel.
    AnalyticsService(std::shared_ptr<IEventsContainer> container,
                     std::shared_ptr<IParametersFormatter> formatter);

    std::vector<std::shared_ptr<IEventProfile>> EventProfiles() const override;
    std::vector<std::shared_ptr<IFunnelProfile>> FunnelProfiles() const override;
    // Instantiates the built-in resource "AnalyticsDiagnosticsPanel" unless a panel is open; a
    // missing or unfit template is a console error and no panel. Needs the service to be
    // owned by a std::shared_ptr (the panel keeps it).
    void OpenDiagnosticsPanel() override;
    // Disposes the open panel and destroys its object.
    void CloseDiagnosticsPanel() override;
    void SendFunnelEvent(const std::string& eventId, const std::string& funnelId, const std::string& stepId,
                         std::shared_ptr<IParametersFormatter> formatter = nullptr) override;
    void SendEvent(std::shared_ptr<IEvent> event,
                   std::shared_ptr<IParametersFormatter> formatter = nullptr) override;
    void SendEvent(const std::string& id, const ParameterMap& additionalValues = {},
                   std::shared_ptr<IParametersFormatter> parametersFormatter = nullptr) override;
    void ClearFunnel() override;
    IAnalyticsService& RegisterEventProfile(std::shared_ptr<IEventProfile> profile) override;
    IAnalyticsService& RegisterParameterProvider(
        std::shared_ptr<IAnalyticsParametersProvider> parametersProvider) override;
    IAnalyticsService& RegisterAnalyticsProvider(
        std::shared_ptr<IAnalyticsProvider> analyticsProvider) override;
    IAnalyticsService& RegisterFunnelProfile(std::shared_ptr<IFunnelProfile> profile) override;

    // Initialises every parameter provider once per id it serves, then the analytics
    // providers, then delivers the queued events. A second call after success completes at
    // once; a failure faults the task and leaves the service not initialised.
    Engine::Task<> Initialize(std::shared_ptr<Base::IProgressReceiver> progressReceiver) override;

    const AnalyticServiceSettings& Settings() const { return _settings; }

private:
    // A funnel step that passed its check, recorded when its event is handed over.
    struct StepMark {
        RuntimeFunnelProfile* funnel = nullptr;
        std::string stepId;
    };

    RuntimeEventProfile& EventProfileOf(const std::string& id) const;
    std::shared_ptr<Event> CreateEvent(const RuntimeEventProfile& profile,
                                       const ParameterMap& additionalValues);
    ParameterMap PrepareParameters(const RuntimeEventProfile& profile, const ParameterMap& additionalValues);
    void ResolveParameters(const RuntimeEventProfile& profile, const ParameterMap& additionalValues,
                           ParameterMap& parameters);
    void ThrowParameterNotResolvedException(const std::string& parameter, const std::string& eventId,
                                            ParameterMap& parameters) const;
    bool CanSend(const IEvent& event, RuntimeEventProfile& profile, std::optional<StepMark>& mark);
    void MergeAttachedEvents(Event& event, const RuntimeEventProfile& profile,
                             const ParameterMap& additionalValues);
    void HandOver(const std::shared_ptr<IEvent>& event, IParametersFormatter* formatter,
                  const std::optional<StepMark>& mark);
    void ThrowIfInitialized(const char* message) const;

    OrderedMap<std::string, std::shared_ptr<RuntimeEventProfile>> _eventProfiles;
    OrderedMap<std::string, std::shared_ptr<RuntimeFunnelProfile>> _funnelProfiles;
    OrderedMap<std::string, std::shared_ptr<IAnalyticsParametersProvider>> _parameterProviders;
    std::shared_ptr<CompositeAnalyticsProvider> _analyticsProvider;
    std::shared_ptr<IParametersFormatter> _parametersFormatter;
    AnalyticServiceSettings _settings;
    bool _isInitialized = false;
    Engine::Ref<AnalyticServiceDiagnosticPanel> _diagnosticPanel;
};

}  // namespace KalvoraGames::AnalyticService
