#pragma once

#include "analytics/Core/ParameterMap.h"

namespace KalvoraGames::AnalyticService {

// Reshapes an event's parameters just before the event is handed to the providers.
class IParametersFormatter {
public:
    virtual ~IParametersFormatter() = default;
    virtual ParameterMap Format(const ParameterMap& parameters) = 0;
};

}  // namespace KalvoraGames::AnalyticService
