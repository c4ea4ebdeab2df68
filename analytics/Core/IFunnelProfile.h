#pragma once

#include <string>
#include <vector>

#include "analytics/Core/StepIndexPair.h"

namespace KalvoraGames::AnalyticService {

// A funnel: its id and its steps in funnel order.
class IFunnelProfile {
public:
    virtual ~IFunnelProfile() = default;

    virtual std::string FunnelId() const = 0;
    virtual std::vector<StepIndexPair> FunnelSteps() const = 0;
};

}  // namespace KalvoraGames::AnalyticService
