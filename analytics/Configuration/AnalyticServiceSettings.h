#pragma once

#include <string>
#include <utility>

#include "analytics/Core/AnalyticServiceConstants.h"

namespace KalvoraGames::AnalyticService {

// How the service treats unresolved parameters, and the names of the funnel parameters.
class AnalyticServiceSettings {
public:
    AnalyticServiceSettings() = default;
    AnalyticServiceSettings(bool suppressExceptions, std::string funnelEvenParameter,
                            std::string funnelEventStepParameter, std::string funnelEventIndexParameter)
        : _suppressExceptions(suppressExceptions),
          _funnelEvenParameter(std::move(funnelEvenParameter)),
          _funnelEventStepParameter(std::move(funnelEventStepParameter)),
          _funnelEventIndexParameter(std::move(funnelEventIndexParameter)) {}

    // An unresolved parameter is a console warning instead of an error.
    bool SuppressExceptions() const { return _suppressExceptions; }
    void SetSuppressExceptions(bool value) { _suppressExceptions = value; }
    // The parameter that carries the funnel id.
    const std::string& FunnelEvenParameter() const { return _funnelEvenParameter; }
    void SetFunnelEvenParameter(std::string value) { _funnelEvenParameter = std::move(value); }
    // The parameter that carries the step id.
    const std::string& FunnelEventStepParameter() const { return _funnelEventStepParameter; }
    void SetFunnelEventStepParameter(std::string value) { _funnelEventStepParameter = std::move(value); }
    // The parameter that carries the step index.
    const std::string& FunnelEventIndexParameter() const { return _funnelEventIndexParameter; }
    void SetFunnelEventIndexParameter(std::string value) { _funnelEventIndexParameter = std::move(value); }

private:
    bool _suppressExceptions = false;
    std::string _funnelEvenParameter = AnalyticServiceConstants::DefaultFunnelParameter;
    std::string _funnelEventStepParameter = AnalyticServiceConstants::DefaultFunnelStepParameter;
    std::string _funnelEventIndexParameter = AnalyticServiceConstants::DefaultFunnelIndexParameter;
};

}  // namespace KalvoraGames::AnalyticService
