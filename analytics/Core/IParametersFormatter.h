#pragma once

#include "analytics/Core/ParameterMap.h"

namespace KalvoraGames::AnalyticService {

// Reshapes an event's parameters just before the event is handed to the providers.
class IParametersFormatter {
public:
    virtual ~IParametersFormatter() = default;
    virtual ParameterMap Format(const ParameterMap& parameters) = 0;
    // Makes the parameters the formatter's result; a formatter that leaves them as they are
    // overrides it to skip the copy.
    virtual void Reformat(ParameterMap& parameters) { parameters = Format(parameters); }
};

}  // namespace KalvoraGames::AnalyticService
