#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/Core/IRuntimeFunnelProfile.h"
#include "analytics/Implementation/Funnel/IFunnelStepsStorage.h"

namespace KalvoraGames::AnalyticService {

// A copy of a funnel profile with the persisted store of its reported steps, opened at
// construction. Two steps with one id fail with Engine::ArgumentException.
class RuntimeFunnelProfile final : public IRuntimeFunnelProfile {
public:
    explicit RuntimeFunnelProfile(const IFunnelProfile& profile);

    const AttributeMap& StepsIndexPairs() const override { return _stepsIndexPairs; }
    // Reads the step parameter (AnalyticServiceConstants::FunnelStepParameter): absent
    // throws "Parameter <name>, not presented in funnel event: <event text>", not a text
    // throws "Funnel event step parameter is not string.". False for a reported step;
    // otherwise true. The step is not recorded here: the service records it just before
    // the hand-over (MarkSent), so a send that fails on the way never marks it.
    bool CanSend(const IEvent& event) override;
    void Clear() override;
    std::string FunnelId() const override { return _funnelId; }
    std::vector<StepIndexPair> FunnelSteps() const override { return _funnelSteps; }

    // The event's step id, checked as CanSend checks it.
    const std::string& StepOf(const IEvent& event) const;
    // Records a step as reported (its event passed CanSend and is being handed over).
    void MarkSent(const std::string& stepId);

private:
    std::string _funnelId;
    std::vector<StepIndexPair> _funnelSteps;
    AttributeMap _stepsIndexPairs;
    std::unique_ptr<IFunnelStepsStorage> _stepsStorage;
};

}  // namespace KalvoraGames::AnalyticService
