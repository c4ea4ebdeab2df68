#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/Configuration/ParametersAttribute.h"
#include "analytics/Core/IAnalyticsParametersProvider.h"
#include "game/Scripts/Analytics/GameInfoDataService.h"
#include "game/Scripts/Game/Level/ILevelService.h"

namespace KalvoraGames::Zelvane {

// Game information for every event that asks for it: the app version, the soft balance
// (0), play and session times, the level ("03" for level 3), the session, the highest
// finished level and a running event number. Before RegisterServices the values that need
// a service are null and "level_id" is empty.
class GameInfoAnalyticsParametersProvider final : public AnalyticService::IAnalyticsParametersProvider {
public:
    std::vector<std::string> ParametersId() const override;
    // Throws AnalyticsServiceException "Parameters provider <type>, not contains value for
    // key: <key>" for an id it does not serve.
    AnalyticService::ParameterValue GetValue(const std::string& key) override;
    void Initialize() override {}

    void RegisterServices(std::shared_ptr<ILevelService> levelService,
                          std::shared_ptr<GameInfoDataService> gameInfoDataService);

    static AnalyticService::ParametersAttribute Attribute();

private:
    // Weak: the level service sends through the analytics service that holds this provider.
    std::weak_ptr<ILevelService> _levelService;
    std::shared_ptr<GameInfoDataService> _gameInfoDataService;
};

}  // namespace KalvoraGames::Zelvane
