#pragma once

#include <string>

namespace KalvoraGames::AnalyticService {

// The steps of one funnel that were already reported on this install.
class IFunnelStepsStorage {
public:
    virtual ~IFunnelStepsStorage() = default;

    virtual const std::string& FunnelId() const = 0;
    virtual void Clear() = 0;
    virtual void AddStep(const std::string& stepId) = 0;
    virtual bool ContainsStep(const std::string& stepId) const = 0;
};

}  // namespace KalvoraGames::AnalyticService
