/*
 * Stands in for a funnel's step storage where nothing should be remembered, so a step added here
 * is still unknown at the next lookup.
 */
#pragma once

#include <string>

#include "analytics/Implementation/Funnel/IFunnelStepsStorage.h"

namespace KalvoraGames::AnalyticService {

// Keeps nothing: every step counts as new.
class StubFunnelStepsStorage final : public IFunnelStepsStorage {
public:
    const std::string& FunnelId() const override { return _funnelId; }
    void Clear() override {}
    void AddStep(const std::string&) override {}
    bool ContainsStep(const std::string&) const override { return false; }

private:
    // Nothing assigns this, so FunnelId() returns an empty text.
    std::string _funnelId;
};

}  // namespace KalvoraGames::AnalyticService
