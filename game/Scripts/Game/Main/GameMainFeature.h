#pragma once

#include <memory>

#include "analytics/Core/IAnalyticsService.h"
#include "engine/DI/Deps.h"
#include "engine/DI/IDisposable.h"
#include "engine/Tasks/CancellationTokenSource.h"
#include "foundation/MVVM/Runtime/DisposablesAggregator.h"
#include "game/Scripts/Airplane/IAirplaneService.h"
#include "game/Scripts/Airplane/Pilots/IAirplanePilotService.h"
#include "game/Scripts/Analytics/AnalyticsFunnelService.h"
#include "game/Scripts/Analytics/FinishDataService.h"
#include "game/Scripts/Analytics/GameInfoDataService.h"
#include "game/Scripts/CheckPoint/ICheckPointService.h"
#include "game/Scripts/Game/Finish/IFinishService.h"
#include "game/Scripts/Game/GameplayCamera/IVirtualCameraKeyValueRepository.h"
#include "game/Scripts/Game/Level/ILevelService.h"
#include "game/Scripts/Game/Main/IGameMainFeature.h"
#include "game/Scripts/GameLoop/IGameLoopService.h"
#include "game/Scripts/GlobalEvents/IGameEvents.h"
#include "game/Scripts/Input/IGameplayInputService.h"
#include "game/Scripts/Match/IMatchService.h"
#include "game/Scripts/PlayerState/IPlayerStateService.h"
#include "game/Scripts/State/GameFSM/IGameFSM.h"
#include "game/Scripts/Track/ITrackService.h"
#include "game/Scripts/UI/IGameUIService.h"
#include "ui-service/Runtime/Core/UIReference.h"

namespace KalvoraGames::Zelvane {

// The race flow of a level scene: answers the game events (play, the player's and the bots'
// finishes, back to menu, next level) and the game screen's commands (restart, back to menu,
// cheat finish) with fixed sequences over the state machine, the race services, the screens,
// the saved level and the analytics. Each handler starts its sequence and returns; a failing
// step ends its sequence and reaches the unobserved-exception hook.
//
// Guards: each race has its own cancellation, ended by the race reset and by disposal, so a
// finish sequence (or a play's screen opening) stops at its next await once its race is gone;
// a play while a play is still switching is ignored; once back to menu or next level has
// been accepted every further command is ignored, since the level scene is being replaced.
// Sequences hold this feature, so it must be owned by a shared_ptr; a back or next sequence
// runs its last step after the level scope that made it has gone.
class GameMainFeature final : public IGameMainFeature,
                              public virtual Engine::IDisposable,
                              public std::enable_shared_from_this<GameMainFeature> {
public:
    using Inject = Engine::DI::Deps<
        IGameFSM, IGameEvents, IAirplaneService, IFinishService, IGameUIService, IGameplayInputService,
        ITrackService, ILevelService, IPlayerStateService, IMatchService, ICheckPointService,
        IGameLoopService, IVirtualCameraKeyValueRepository, IAirplanePilotService,
        AnalyticService::IAnalyticsService, AnalyticsFunnelService, GameInfoDataService, FinishDataService>;

    static constexpr const char* GamescreenTemplateViewlayout = "GameScreen_Prefab_ViewLayout";
    static constexpr const char* FinishscreenTemplateViewlayout = "FinishScreen_Prefab_ViewLayout";
    // How far before the track's end the cheat finish puts the player's plane, in world units.
    static constexpr float CheatFinishTrackTravelOffset = 50.0f;

    GameMainFeature(std::shared_ptr<IGameFSM> gameFSM, const std::shared_ptr<IGameEvents>& gameEvents,
                    std::shared_ptr<IAirplaneService> airplaneService,
                    std::shared_ptr<IFinishService> finishService, std::shared_ptr<IGameUIService> uiService,
                    std::shared_ptr<IGameplayInputService> gameplayInputService,
                    std::shared_ptr<ITrackService> trackService, std::shared_ptr<ILevelService> levelService,
                    std::shared_ptr<IPlayerStateService> playerStateService,
                    std::shared_ptr<IMatchService> matchService,
                    std::shared_ptr<ICheckPointService> checkPointService,
                    std::shared_ptr<IGameLoopService> gameLoopService,
                    std::shared_ptr<IVirtualCameraKeyValueRepository> virtualCameraKeyValueRepository,
                    std::shared_ptr<IAirplanePilotService> airplanePilotService,
                    std::shared_ptr<AnalyticService::IAnalyticsService> analyticsService,
                    std::shared_ptr<AnalyticsFunnelService> analyticsFunnelService,
                    std::shared_ptr<GameInfoDataService> gameInfoDataService,
                    std::shared_ptr<FinishDataService> finishDataService);
    ~GameMainFeature() override;

    Engine::Task<> StartGame() override;
    // Starts closing both screens without animation, ends the race's cancellation and drops
    // the event subscriptions. A second call does nothing.
    void Dispose() override;

    void HandleOnPlayInitiated();
    void HandleOnPlayerFinished(const std::shared_ptr<IAirplaneLogic>& userAirplaneLogic);
    void HandleOnBotFinished(const std::shared_ptr<IAirplaneLogic>& airplaneLogic);
    void HandleOnBackToMenuClicked();
    void HandleGoToNextLevelClicked();
    void HandleOnRestartClicked();
    void HandleOnCheatFinishClicked();
    // Puts the player's plane trackTravelOffset before the track's end at the speed it had;
    // nothing without a player plane.
    void CheatFinish(float trackTravelOffset);

    const std::shared_ptr<UISystem::UIReference>& GameScreenReference() const { return _gameScreenReference; }
    const std::shared_ptr<UISystem::UIReference>& FinishScreenReference() const {
        return _finishScreenReference;
    }

private:
    using Self = std::shared_ptr<GameMainFeature>;
    using Step = Engine::Task<> (GameMainFeature::*)();

    Engine::Task<> PlayAsync(Self self, Engine::CancellationToken token);
    void FinishAirplane(const std::shared_ptr<IAirplaneLogic>& logic);
    Engine::Task<> FinishGameAsync(Self self, Engine::CancellationToken token);
    void SendLevelEnd();
    Engine::Task<> OpenGameScreenAsync();
    Engine::Task<> OpenFinishScreenAsync();
    Engine::Task<> CloseGameScreenAsync(bool animated);
    Engine::Task<> CloseFinishScreenAsync(bool animated);
    Engine::Task<> CloseScreenAsync(std::shared_ptr<UISystem::UIReference>& reference, bool animated);
    Engine::Task<> PreResetServicesAsync();
    Engine::Task<> PostResetServicesAsync();
    Engine::Task<> RunCommandAsync(Self self, EGameStateKey state, Step step);
    void LeaveLevel(Step levelStep);
    Engine::Task<> SaveAndLoadNextLevelAsync();
    Engine::Task<> ReloadSameLevelAsync();
    // Ends the current race's sequences and starts a new cancellation for the next race.
    void CancelRace();
    // False while back to menu or next level is under way.
    bool IsAcceptingCommands() const { return !_isLeavingLevel && !_isDisposed; }
    // A game-screen command that reaches this feature only while it exists.
    std::function<void()> Command(void (GameMainFeature::*handler)());

    std::shared_ptr<IGameFSM> _gameFSM;
    std::shared_ptr<IAirplaneService> _airplaneService;
    std::shared_ptr<IFinishService> _finishService;
    std::shared_ptr<IGameUIService> _uiService;
    std::shared_ptr<IGameplayInputService> _gameplayInputService;
    std::shared_ptr<ITrackService> _trackService;
    std::shared_ptr<ILevelService> _levelService;
    std::shared_ptr<IPlayerStateService> _playerStateService;
    std::shared_ptr<IMatchService> _matchService;
    std::shared_ptr<ICheckPointService> _checkPointService;
    std::shared_ptr<IGameLoopService> _gameLoopService;
    std::shared_ptr<IVirtualCameraKeyValueRepository> _virtualCameraKeyValueRepository;
    std::shared_ptr<IAirplanePilotService> _airplanePilotService;
    std::shared_ptr<AnalyticService::IAnalyticsService> _analyticsService;
    std::shared_ptr<AnalyticsFunnelService> _analyticsFunnelService;
    std::shared_ptr<GameInfoDataService> _gameInfoDataService;
    std::shared_ptr<FinishDataService> _finishDataService;

    std::shared_ptr<UISystem::UIReference> _gameScreenReference;
    std::shared_ptr<UISystem::UIReference> _finishScreenReference;
    MVVM::DisposablesAggregator _disposablesAggregator;
    Engine::CancellationTokenSource _raceCancellation;
    bool _isPlaySwitching = false;
    bool _isLeavingLevel = false;
    bool _isDisposed = false;
};

}  // namespace KalvoraGames::Zelvane
