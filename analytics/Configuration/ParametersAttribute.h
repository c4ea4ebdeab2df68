#pragma once

#include <string>
#include <vector>

namespace KalvoraGames::AnalyticService {

// The parameter ids a parameter-provider class declares that it supplies; a provider class
// exposes it as `static ParametersAttribute Parameters()`, and the container's validation
// takes the lists of the classes it is given.
struct ParametersAttribute {
    std::vector<std::string> Parameters;
};

}  // namespace KalvoraGames::AnalyticService
