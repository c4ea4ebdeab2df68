/*
 * Decides whether a funnel step may still be reported, by looking up the step named in the event's
 * parameters in a store opened for the funnel id. CanSend only asks; the step is recorded when
 * MarkSent adds it.
 */
#include "analytics/Core/RuntimeFunnelProfile.h"

#include <fmt/format.h>

#include "analytics/Core/AnalyticServiceConstants.h"
#include "analytics/Exceptions/AnalyticsServiceException.h"
#include "analytics/Implementation/Funnel/FunnelStepsStorage.h"

namespace KalvoraGames::AnalyticService {

RuntimeFunnelProfile::RuntimeFunnelProfile(const IFunnelProfile& profile)
    : _funnelId(profile.FunnelId()), _funnelSteps(profile.FunnelSteps()) {
    // Keyed by step id, so a repeated id makes Add throw before the store is opened; two steps may
    // share an index.
    for (const auto& pair : _funnelSteps) {
        _stepsIndexPairs.Add(pair.step, pair.index);
    }
    _stepsStorage = std::make_unique<FunnelStepsStorage>(_funnelId);
}

const std::string& RuntimeFunnelProfile::StepOf(const IEvent& event) const {
    const std::string& name = AnalyticServiceConstants::FunnelStepParameter;
    const ParameterValue* value = event.Parameters().Find(name);
    if (!value) {
        throw AnalyticsServiceException(
            fmt::format("Parameter {0}, not presented in funnel event: {1}", name, event.ToString()));
    }
    const auto* step = value->TryGet<std::string>();
    if (!step) {
        throw AnalyticsServiceException("Funnel event step parameter is not string.");
    }
    // Refers into the event's parameters, so it must not be used after they change or the event is
    // gone.
    return *step;
}

bool RuntimeFunnelProfile::CanSend(const IEvent& event) {
    return !_stepsStorage->ContainsStep(StepOf(event));
}

void RuntimeFunnelProfile::MarkSent(const std::string& stepId) {
    _stepsStorage->AddStep(stepId);
}

void RuntimeFunnelProfile::Clear() {
    _stepsStorage->Clear();
}

}  // namespace KalvoraGames::AnalyticService
