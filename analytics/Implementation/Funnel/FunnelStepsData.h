#pragma once

#include <string>
#include <vector>

namespace KalvoraGames::AnalyticService {

// The stored record of a funnel's reported steps: {"steps":["a","b"]}.
struct FunnelStepsData {
    std::vector<std::string> steps;
};

}  // namespace KalvoraGames::AnalyticService
