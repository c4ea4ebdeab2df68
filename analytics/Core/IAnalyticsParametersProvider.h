#pragma once

#include <string>
#include <vector>

#include "analytics/Core/ParameterValue.h"

namespace KalvoraGames::AnalyticService {

// A source of parameter values, asked at send time for the ids it serves.
class IAnalyticsParametersProvider {
public:
    virtual ~IAnalyticsParametersProvider() = default;

    // The ids this provider serves, in order.
    virtual std::vector<std::string> ParametersId() const = 0;
    // The current value of a served id; called once per built event that needs it.
    virtual ParameterValue GetValue(const std::string& key) = 0;
    // Synchronous preparation; the service may call it several times (once per served id).
    virtual void Initialize() = 0;
};

}  // namespace KalvoraGames::AnalyticService
