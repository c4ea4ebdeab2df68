#pragma once

#include <memory>

#include "analytics/Core/IAnalyticsService.h"
#include "analytics/Implementation/TechPerformance/TechPerformanceEventSender.h"
#include "engine/Scene/Component.h"
#include "game/Scripts/Analytics/GameInfoDataService.h"

namespace KalvoraGames::Zelvane {

// Sends the start-of-play and end-of-play events: "SessionStart" and "UserStatus" at
// start-up, "SessionEnd" on pause (saving the play statistics) and at quit, "SessionStart"
// again on resume. Its object survives scene loads. Before RegisterServices it sends and
// saves nothing.
class AnalyticsHelper final : public Engine::Component {
public:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Keeps both and makes the tech-performance sender over the service, with default options.
    void RegisterServices(std::shared_ptr<AnalyticService::IAnalyticsService> analyticsService,
                          std::shared_ptr<GameInfoDataService> gameInfoDataService);
    // Loads the play statistics, counts the session, sends "SessionStart" and "UserStatus",
    // then starts the tech-performance sender.
    void SendEvents();
    bool IsInitialized() const { return _analyticsService != nullptr; }

private:
    std::shared_ptr<AnalyticService::IAnalyticsService> _analyticsService;
    std::shared_ptr<AnalyticService::TechPerformanceEventSender> _techPerformanceEventSender;
    std::shared_ptr<GameInfoDataService> _gameInfoDataService;
};

}  // namespace KalvoraGames::Zelvane
