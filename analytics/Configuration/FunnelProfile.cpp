/*
 * Builds a funnel definition in code by pairing two parallel arrays into steps.
 */
#include "analytics/Configuration/FunnelProfile.h"

#include <utility>

#include "engine/Core/Exception.h"

namespace KalvoraGames::AnalyticService {

FunnelProfile::FunnelProfile(std::string funnelId, const std::optional<std::vector<std::string>>& funnelSteps,
                             const std::optional<std::vector<std::string>>& indexes)
    : funnelId(std::move(funnelId)) {
    if (!funnelSteps || !indexes) {
        return;
    }
    if (funnelSteps->size() != indexes->size()) {
        throw Engine::ArgumentException("Funnel steps and indexes arrays must have the same length.");
    }
    for (std::size_t i = 0; i < funnelSteps->size(); ++i) {
        // The index comes first in each pair: steps "a", "b" with indexes "0", "1" give {"0",
        // "a"}, {"1", "b"}. Two empty arrays give no steps.
        this->funnelSteps.push_back({(*indexes)[i], (*funnelSteps)[i]});
    }
}

}  // namespace KalvoraGames::AnalyticService
