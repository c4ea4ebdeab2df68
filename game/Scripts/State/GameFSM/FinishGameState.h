#pragma once

#include <memory>

#include "analytics/Core/IAnalyticsService.h"
#include "engine/DI/Deps.h"
#include "game/Scripts/Airplane/IAirplaneService.h"
#include "game/Scripts/Airplane/Pilots/IAirplanePilotService.h"
#include "game/Scripts/Analytics/AnalyticsFunnelService.h"
#include "game/Scripts/Analytics/FinishDataService.h"
#include "game/Scripts/Analytics/GameInfoDataService.h"
#include "game/Scripts/Cheats/IFeatureToggleConfig.h"
#include "game/Scripts/Game/Finish/IFinishService.h"
#include "game/Scripts/Game/GameplayCamera/IVirtualCameraService.h"
#include "game/Scripts/Game/Level/LevelService.h"
#include "game/Scripts/Match/IMatchService.h"
#include "game/Scripts/State/GameFSM/IFinishGameState.h"

namespace KalvoraGames::Zelvane {

// After the player's finish: the post-game camera, then one second of real time (not slowed
// or stopped by the time scale). Leaving disposes every pilot and plane. Of its dependencies
// it uses only the camera, pilot and airplane services.
class FinishGameState final : public IFinishGameState {
public:
    using Inject =
        Engine::DI::Deps<IFinishService, IAirplaneService, IVirtualCameraService, IFeatureToggleConfig,
                         IAirplanePilotService, AnalyticService::IAnalyticsService, FinishDataService,
                         IMatchService, GameInfoDataService, LevelService, AnalyticsFunnelService>;

    // Seconds of real time.
    static constexpr float EnterStateFinalDelay = 1.0f;

    FinishGameState(std::shared_ptr<IFinishService> finishService,
                    std::shared_ptr<IAirplaneService> airplaneService,
                    std::shared_ptr<IVirtualCameraService> virtualCameraService,
                    std::shared_ptr<IFeatureToggleConfig> featureToggleConfig,
                    std::shared_ptr<IAirplanePilotService> airplanePilotService,
                    std::shared_ptr<AnalyticService::IAnalyticsService> analyticsService,
                    std::shared_ptr<FinishDataService> finishDataService,
                    std::shared_ptr<IMatchService> matchService,
                    std::shared_ptr<GameInfoDataService> gameInfoDataService,
                    std::shared_ptr<LevelService> levelService,
                    std::shared_ptr<AnalyticsFunnelService> analyticsFunnelService);

    Engine::Task<> OnEnterAsync() override;
    // Completes at once.
    Engine::Task<> OnExitAsync() override;

private:
    std::shared_ptr<IAirplaneService> _airplaneService;
    std::shared_ptr<IVirtualCameraService> _virtualCameraService;
    std::shared_ptr<IAirplanePilotService> _airplanePilotService;
};

}  // namespace KalvoraGames::Zelvane
