#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "analytics/Core/IAnalyticsService.h"
#include "engine/DI/Deps.h"
#include "game/Scripts/Analytics/IAnalyticsFunnelService.h"
#include "game/Scripts/Game/Level/ILevelService.h"

namespace KalvoraGames::Zelvane {

// The onboarding funnel "initial_onboarding": each step goes out as the event "Funnel" with
// its funnel id, step id and index. Which step a moment of the game sends depends on the
// level being played; levels above 3 have none but the crash step. A failing send is logged.
class AnalyticsFunnelService final : public IAnalyticsFunnelService {
public:
    using Inject = Engine::DI::Deps<AnalyticService::IAnalyticsService, ILevelService>;

    AnalyticsFunnelService(std::shared_ptr<AnalyticService::IAnalyticsService> analyticsService,
                           std::shared_ptr<ILevelService> levelService);

    // Throws std::out_of_range for a step id the funnel does not have.
    void SendEvent(const std::string& stepId) override;
    // "00_01_install", then "00_02_launchscreen_loading_start".
    void SendInitEvents();
    void SendLevelStartEvent();
    void SendClickStartRaceEvent();
    void SendLevelCompleteEvent();
    void SendEventPressNextButton();
    // The race progress step of the player's normalised track progress (0..1), called every
    // fixed step; each progress step is handed over at most once per run.
    void SendLevelProgressEvent(float progress);

    // The progress step of a level and progress, or null.
    static const char* ProgressStep(int level, float progress);

private:
    void SendForLevel(const char* level1, const char* level2, const char* level3);

    std::shared_ptr<AnalyticService::IAnalyticsService> _analyticsService;
    std::shared_ptr<ILevelService> _levelService;
    std::unordered_map<std::string, int> _stepIndexes;
    // The step's parameters, given new values at every send.
    AnalyticService::ParameterMap _values;
    // The progress steps handed over this run (a handful of the step constants).
    std::vector<const char*> _progressStepsSent;
};

}  // namespace KalvoraGames::Zelvane
