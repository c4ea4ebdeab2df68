#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analytics/Core/IFunnelProfile.h"
#include "engine/Serialization/FieldVisitor.h"

namespace KalvoraGames::AnalyticService {

// The authored definition of a funnel. `constantsFileAsset` names the generated constants
// source of its steps; the game does not read it.
class FunnelProfile final : public IFunnelProfile {
public:
    FunnelProfile() = default;
    // For tools, from parallel arrays; with either absent only the id is set. Throws
    // Engine::ArgumentException "Funnel steps and indexes arrays must have the same length."
    FunnelProfile(std::string funnelId, const std::optional<std::vector<std::string>>& funnelSteps,
                  const std::optional<std::vector<std::string>>& indexes);

    std::string FunnelId() const override { return funnelId; }
    std::vector<StepIndexPair> FunnelSteps() const override { return funnelSteps; }

    void Visit(Engine::FieldVisitor& v) {
        v("funnelId", funnelId);
        v("funnelSteps", funnelSteps);
        v("constantsFileAsset", constantsFileAsset);
    }

    std::string funnelId;
    std::vector<StepIndexPair> funnelSteps;
    std::string constantsFileAsset;
};

}  // namespace KalvoraGames::AnalyticService
