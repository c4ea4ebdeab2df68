#pragma once

#include <memory>

#include "tests/support/ContentUIService.h"
#include "tests/support/RaceStateScope.h"
#include "tests/support/RecordingAnalyticsService.h"
#include "tests/support/RecordingLevelService.h"

namespace KalvoraGames::Zelvane {
class AnalyticsFunnelService;
class GameFSM;
class GameInfoDataService;
class GameMainFeature;
class LobbyGameState;
class FinishGameState;
}  // namespace KalvoraGames::Zelvane

namespace Testing {

// The race's level composed for the game flow: RaceStateScope with, in the application
// scope, the game's UI service over content/'s layouts, recorded analytics, the application's
// level service with recorded loads (RecordingLevelService), the funnel, the play statistics
// and the feature toggles; and in the level scope the inventory, the lobby decorations, the
// states, their factory, the state machine and the main feature in the level installer's
// order. The finish screen's model is made in the level scope, as the scene container's
// view-model factory makes it. The debug options object exists while the scope does. Nothing
// is started: tests call StartGame or switch states themselves.
class GameFlowScope {
public:
    explicit GameFlowScope(RaceStateScope::Options options = {});
    ~GameFlowScope();
    GameFlowScope(const GameFlowScope&) = delete;
    GameFlowScope& operator=(const GameFlowScope&) = delete;

    std::unique_ptr<RaceStateScope> Race;
    std::unique_ptr<ContentUIService> Ui;
    std::shared_ptr<RecordingAnalyticsService> Analytics = std::make_shared<RecordingAnalyticsService>();
    std::shared_ptr<RecordingLevelService> Levels;
    std::shared_ptr<KalvoraGames::Zelvane::AnalyticsFunnelService> Funnel;
    std::shared_ptr<KalvoraGames::Zelvane::GameInfoDataService> GameInfo;
    std::shared_ptr<KalvoraGames::Zelvane::GameFSM> Fsm;
    std::shared_ptr<KalvoraGames::Zelvane::LobbyGameState> Lobby;
    std::shared_ptr<KalvoraGames::Zelvane::FinishGameState> FinishState;
    std::shared_ptr<KalvoraGames::Zelvane::GameMainFeature> Feature;

private:
    class LevelScopeViewModelFactory;

    void BindApplication(Engine::DI::Container& app);
    void BindLevel(Engine::DI::Container& level);

    std::shared_ptr<LevelScopeViewModelFactory> _viewModels;
};

}  // namespace Testing
