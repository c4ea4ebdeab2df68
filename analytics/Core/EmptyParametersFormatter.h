#pragma once

#include "analytics/Core/IParametersFormatter.h"

namespace KalvoraGames::AnalyticService {

// Leaves the parameters as they are: the service's default formatter.
class EmptyParametersFormatter final : public IParametersFormatter {
public:
    ParameterMap Format(const ParameterMap& parameters) override { return parameters; }
    void Reformat(ParameterMap&) override {}
};

}  // namespace KalvoraGames::AnalyticService
