#pragma once

#include <memory>

#include "analytics/Core/IAnalyticsService.h"
#include "engine/DI/Deps.h"
#include "foundation/MVVM/Runtime/BaseViewModel.h"
#include "game/Scripts/UI/FinishScreen/IFinishScreenViewModel.h"

namespace KalvoraGames::Zelvane {

class AnalyticsFunnelService;
class IFeatureToggleConfig;
class IGameEvents;
class IMatchService;

// The finish dialogue's model, made by the UI service through the scene container's
// view-model factory. Its construction reports the dialogue's "screen_view".
class FinishScreenViewModel final : public MVVM::BaseViewModel, public IFinishScreenViewModel {
public:
    using Inject = Engine::DI::Deps<IMatchService, IGameEvents, IFeatureToggleConfig,
                                    AnalyticService::IAnalyticsService, AnalyticsFunnelService>;

    FinishScreenViewModel(std::shared_ptr<IMatchService> matchService,
                          std::shared_ptr<IGameEvents> gameEvents,
                          std::shared_ptr<IFeatureToggleConfig> featureToggleConfig,
                          std::shared_ptr<AnalyticService::IAnalyticsService> analyticsService,
                          std::shared_ptr<AnalyticsFunnelService> analyticsFunnelService);

    int UserPlace() const override;
    // Raises BackToMenuClicked.
    void BackToMenu() override;
    // "RaceEndScreen" with "action" = "next", the funnel's next-button step, then
    // GoToNextLevelClicked.
    void LaunchNextLevel() override;

private:
    std::shared_ptr<IMatchService> _matchService;
    std::shared_ptr<IGameEvents> _gameEvents;
    std::shared_ptr<IFeatureToggleConfig> _featureToggleConfig;
    std::shared_ptr<AnalyticService::IAnalyticsService> _analyticsService;
    std::shared_ptr<AnalyticsFunnelService> _analyticsFunnelService;
};

}  // namespace KalvoraGames::Zelvane
