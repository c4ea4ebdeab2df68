/*
 * Runs the flow of a race: it subscribes to the game events in its constructor and answers them
 * with state switches, screens opened or closed and calls to the race services. A play click
 * enters the race state and opens the game screen; the player's finish sends the level-end
 * analytics, enters the post-game state and opens the finish screen. Restart, back to menu and
 * next level share one command sequence that begins with the race reset. The play and finish
 * sequences hold a token of the race's cancellation source and check it after waits, so a reset or
 * disposal stops them.
 */
#include "game/Scripts/Game/Main/GameMainFeature.h"

#include <algorithm>

#include "foundation/Base/Runtime/Misc/Log.h"
#include "game/Scripts/Airplane/IAirplaneLogic.h"
#include "game/Scripts/Airplane/IAirplanePhysicsController.h"
#include "game/Scripts/Airplane/IAirplanePilot.h"
#include "game/Scripts/Airplane/Physics/MovementPhysics/MovementPhysicsController.h"
#include "game/Scripts/Analytics/EventsIds.h"
#include "game/Scripts/Analytics/SafeAnalyticsSend.h"
#include "game/Scripts/Game/Level/LevelNumbers.h"
#include "game/Scripts/Input/DragComponent.h"
#include "game/Scripts/UI/FinishScreen/FinishScreen.h"
#include "game/Scripts/UI/GameScreen/GameScreen.h"
#include "game/Scripts/UI/GameScreen/GameScreenViewModel.h"

namespace KalvoraGames::Zelvane {

using KalvoraGames::Base::Log;

namespace {

// A plane without a pilot counts as not the user's.
bool IsUser(const IAirplaneLogic& logic) {
    const auto pilot = logic.AirplanePilot();
    return pilot != nullptr && pilot->IsUser();
}

}  // namespace

GameMainFeature::GameMainFeature(
    std::shared_ptr<IGameFSM> gameFSM, const std::shared_ptr<IGameEvents>& gameEvents,
    std::shared_ptr<IAirplaneService> airplaneService, std::shared_ptr<IFinishService> finishService,
    std::shared_ptr<IGameUIService> uiService, std::shared_ptr<IGameplayInputService> gameplayInputService,
    std::shared_ptr<ITrackService> trackService, std::shared_ptr<ILevelService> levelService,
    std::shared_ptr<IPlayerStateService> playerStateService, std::shared_ptr<IMatchService> matchService,
    std::shared_ptr<ICheckPointService> checkPointService, std::shared_ptr<IGameLoopService> gameLoopService,
    std::shared_ptr<IVirtualCameraKeyValueRepository> virtualCameraKeyValueRepository,
    std::shared_ptr<IAirplanePilotService> airplanePilotService,
    std::shared_ptr<AnalyticService::IAnalyticsService> analyticsService,
    std::shared_ptr<AnalyticsFunnelService> analyticsFunnelService,
    std::shared_ptr<GameInfoDataService> gameInfoDataService,
    std::shared_ptr<FinishDataService> finishDataService)
    : _gameFSM(std::move(gameFSM)),
      _airplaneService(std::move(airplaneService)),
      _finishService(std::move(finishService)),
      _uiService(std::move(uiService)),
      _gameplayInputService(std::move(gameplayInputService)),
      _trackService(std::move(trackService)),
      _levelService(std::move(levelService)),
      _playerStateService(std::move(playerStateService)),
      _matchService(std::move(matchService)),
      _checkPointService(std::move(checkPointService)),
      _gameLoopService(std::move(gameLoopService)),
      _virtualCameraKeyValueRepository(std::move(virtualCameraKeyValueRepository)),
      _airplanePilotService(std::move(airplanePilotService)),
      _analyticsService(std::move(analyticsService)),
      _analyticsFunnelService(std::move(analyticsFunnelService)),
      _gameInfoDataService(std::move(gameInfoDataService)),
      _finishDataService(std::move(finishDataService)) {
    // The handlers capture a plain this, so the subscriptions must not outlive the feature; the
    // aggregator collects them and Dispose, which the destructor also calls, ends them.
    _disposablesAggregator.Add(gameEvents->PlayInitiated().Subscribe([this] { HandleOnPlayInitiated(); }));
    _disposablesAggregator.Add(gameEvents->PlayerFinished().Subscribe(
        [this](std::shared_ptr<IAirplaneLogic> logic) { HandleOnPlayerFinished(logic); }));
    _disposablesAggregator.Add(gameEvents->BotFinished().Subscribe(
        [this](std::shared_ptr<IAirplaneLogic> logic) { HandleOnBotFinished(logic); }));
    _disposablesAggregator.Add(
        gameEvents->BackToMenuClicked().Subscribe([this] { HandleOnBackToMenuClicked(); }));
    _disposablesAggregator.Add(
        gameEvents->GoToNextLevelClicked().Subscribe([this] { HandleGoToNextLevelClicked(); }));
}

GameMainFeature::~GameMainFeature() {
    Dispose();
}

Engine::Task<> GameMainFeature::StartGame() {
    auto preGame = _gameFSM->SwitchStateAsync(EGameStateKey::PreGame);
    co_await preGame;
    auto lobby = _gameFSM->SwitchStateAsync(EGameStateKey::Lobby);
    co_await lobby;
}

void GameMainFeature::Dispose() {
    if (_isDisposed) {
        return;
    }
    // Set before any other work, so a second call, such as the destructor's after an explicit
    // Dispose, returns at once.
    _isDisposed = true;
    // The source is not replaced here, unlike in CancelRace, so a token taken from it later is
    // cancelled from the start.
    _raceCancellation.Cancel();
    for (auto* reference : {&_finishScreenReference, &_gameScreenReference}) {
        // The member is emptied before the close begins, so the feature no longer refers to a
        // screen that is on its way out. The close is not awaited, because disposal cannot wait.
        if (auto screen = std::exchange(*reference, nullptr)) {
            _uiService->CloseAsync(std::move(screen), false).Forget();
        }
    }
    _disposablesAggregator.Dispose();
}

void GameMainFeature::HandleOnPlayInitiated() {
    // The flag covers the state switch and the opening of the screen, so a second play click
    // during either is ignored.
    if (!IsAcceptingCommands() || _isPlaySwitching) {
        return;
    }
    // The shared pointer passed as the first argument keeps the feature alive while the sequence
    // waits.
    PlayAsync(shared_from_this(), _raceCancellation.Token()).Forget();
}

// The game screen opens once the race state has been entered; a failed enter opens nothing.
Engine::Task<> GameMainFeature::PlayAsync(Self, Engine::CancellationToken token) {
    _isPlaySwitching = true;
    // Clears the flag on each way out: the normal end, the early return and an exception from an
    // await. Without it a failed enter would block later play clicks.
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{_isPlaySwitching};
    auto enter = _gameFSM->SwitchStateAsync(EGameStateKey::Game);
    co_await enter;
    // The race may have been reset or the feature disposed of during the switch; the game screen
    // must not open then.
    if (token.IsCancellationRequested()) {
        co_return;
    }
    auto open = OpenGameScreenAsync();
    co_await open;
}

void GameMainFeature::HandleOnPlayerFinished(const std::shared_ptr<IAirplaneLogic>& userAirplaneLogic) {
    Log::Assert(IsUser(*userAirplaneLogic) && userAirplaneLogic->State() == EAirplaneLogicState::Inited);
    // The plane leaves the race before the finish sequence starts, so this part is done even if
    // that sequence is cancelled later.
    FinishAirplane(userAirplaneLogic);
    FinishGameAsync(shared_from_this(), _raceCancellation.Token()).Forget();
}

void GameMainFeature::HandleOnBotFinished(const std::shared_ptr<IAirplaneLogic>& airplaneLogic) {
    Log::Assert(!IsUser(*airplaneLogic) && airplaneLogic->State() == EAirplaneLogicState::Inited);
    // A bot's finish takes only its own plane out; the game state and the screens stay as they
    // are.
    FinishAirplane(airplaneLogic);
}

// The plane's landing flight starts and the plane leaves the race.
void GameMainFeature::FinishAirplane(const std::shared_ptr<IAirplaneLogic>& logic) {
    _finishService->ShowAirplaneFinish(logic);
    // The pilot is reached through the logic, so it is disposed of before the logic is.
    _airplanePilotService->DisposePilot(logic->AirplanePilot());
    _airplaneService->DisposeLogic(logic);
}

// Stops at any await after which its race is gone (restart, back to menu, disposal), so the
// finish screen never opens over a later race or level.
Engine::Task<> GameMainFeature::FinishGameAsync(Self, Engine::CancellationToken token) {
    // The mark, the level record and the analytics come before the first wait, so a cancelled
    // sequence has still stored and sent them.
    _playerStateService->SetDirtyFinishLevel(true);
    _gameInfoDataService->SetMaxLevel(_levelService->PassThroughLevelIndex());
    SendLevelEnd();
    _analyticsFunnelService->SendLevelCompleteEvent();
    auto postGame = _gameFSM->SwitchStateAsync(EGameStateKey::PostGame);
    co_await postGame;
    if (token.IsCancellationRequested()) {
        co_return;
    }
    auto close = CloseGameScreenAsync(true);
    co_await close;
    if (token.IsCancellationRequested()) {
        co_return;
    }
    auto open = OpenFinishScreenAsync();
    co_await open;
    // A reset that ran while the screen was opening found no reference to close, as it is assigned
    // only when the opening ends. The late screen is therefore closed here, without animation.
    if (token.IsCancellationRequested()) {
        auto closeLate = CloseFinishScreenAsync(false);
        co_await closeLate;
    }
}

void GameMainFeature::SendLevelEnd() {
    const auto user = _matchService->FindUserPlayerParticipantInfo();
    AnalyticService::ParameterMap values;
    values.Add("level_time_real", _finishDataService->LevelTimeReal);
    values.Add("first_crush_time", _finishDataService->FirstCrushTime);
    values.Add("amount_crushes", static_cast<std::int32_t>(_finishDataService->AmountCrushes));
    // A place of 0 means that the match service found no user participant.
    values.Add("finish_place", static_cast<std::int32_t>(user.has_value() ? user->Place : 0));
    values.Add("result_final", "win");
    SafeAnalyticsSend(*_analyticsService, EventsIds::LevelEnd, values);
}

// The screen hands its drag area to its model while it opens; touches on it steer the
// player's plane once it is Active and known to the input service.
Engine::Task<> GameMainFeature::OpenGameScreenAsync() {
    // A reference that is already set means the screen is open, so a second call opens nothing.
    if (_gameScreenReference != nullptr) {
        co_return;
    }
    auto viewModel = std::make_shared<GameScreenViewModel>(
        _airplaneService, _gameLoopService, _matchService, _levelService, _virtualCameraKeyValueRepository,
        _analyticsFunnelService, Command(&GameMainFeature::HandleOnCheatFinishClicked),
        Command(&GameMainFeature::HandleOnRestartClicked),
        Command(&GameMainFeature::HandleOnBackToMenuClicked));
    auto open = GameScreen::OpenAsync(*_uiService, viewModel);
    _gameScreenReference = co_await open;
    // The model has a drag area only after the opening, so it is asked for after the await;
    // without one, no drag input is connected.
    if (auto* drag = viewModel->DragComponent()) {
        drag->SetState(DragComponent::EState::Active);
        _gameplayInputService->SetDragComponent(drag);
    }
}

std::function<void()> GameMainFeature::Command(void (GameMainFeature::*handler)()) {
    // The screen's model keeps these functions, and a weak pointer stops them from keeping the
    // feature alive. A click after the feature is gone does nothing.
    return [self = weak_from_this(), handler] {
        if (const auto feature = self.lock()) {
            ((*feature).*handler)();
        }
    };
}

Engine::Task<> GameMainFeature::OpenFinishScreenAsync() {
    if (_finishScreenReference != nullptr) {
        co_return;
    }
    auto open =
        _uiService->OpenAsync<FinishScreen>(UISystem::IUIService::LayoutKey(FinishscreenTemplateViewlayout));
    _finishScreenReference = co_await open;
}

Engine::Task<> GameMainFeature::CloseGameScreenAsync(bool animated) {
    return CloseScreenAsync(_gameScreenReference, animated);
}

Engine::Task<> GameMainFeature::CloseFinishScreenAsync(bool animated) {
    return CloseScreenAsync(_finishScreenReference, animated);
}

// The reference is one of this feature's members, so it outlives the close.
Engine::Task<> GameMainFeature::CloseScreenAsync(std::shared_ptr<UISystem::UIReference>& reference,
                                                 bool animated) {
    if (reference == nullptr) {
        co_return;
    }
    auto close = _uiService->CloseAsync(reference, animated);
    co_await close;
    // Cleared only when the close is done; until then the open methods see the screen as open and
    // return without opening another.
    reference = nullptr;
}

// The first half of the race reset; it also ends the race's pending sequences.
Engine::Task<> GameMainFeature::PreResetServicesAsync() {
    // Comes first, so a play or finish sequence that wakes during the closes below finds its token
    // cancelled and stops.
    CancelRace();
    auto closeGame = CloseGameScreenAsync(false);
    co_await closeGame;
    auto closeFinish = CloseFinishScreenAsync(false);
    co_await closeFinish;
    // The services are reset after both screens are closed, since the game screen's model was
    // given the airplane and match services. Places are reset after the match has finished, and
    // pilots go before their airplanes.
    _matchService->FinishGame();
    _airplaneService->FinishGame();
    _matchService->ResetPlaces();
    _checkPointService->FinishGame();
    _airplanePilotService->DisposeAllPilots();
    _airplaneService->DisposeAllAirplanes();
}

Engine::Task<> GameMainFeature::PostResetServicesAsync() {
    _finishService->RemoveAllFinishAirplaneViews();
    // There is nothing to wait for: the views are removed during the call and the returned task is
    // already complete.
    return Engine::Task<>::CompletedTask();
}

void GameMainFeature::HandleOnRestartClicked() {
    if (!IsAcceptingCommands()) {
        return;
    }
    // A restart stays in the level scene: the shared sequence goes back into the race state and
    // opens a new game screen.
    RunCommandAsync(shared_from_this(), EGameStateKey::Game, &GameMainFeature::OpenGameScreenAsync).Forget();
}

void GameMainFeature::HandleOnBackToMenuClicked() {
    LeaveLevel(&GameMainFeature::ReloadSameLevelAsync);
}

void GameMainFeature::HandleGoToNextLevelClicked() {
    LeaveLevel(&GameMainFeature::SaveAndLoadNextLevelAsync);
}

// The first accepted leave ends every further command: the level scene is being replaced.
void GameMainFeature::LeaveLevel(Step levelStep) {
    if (!IsAcceptingCommands()) {
        return;
    }
    // Set before the sequence starts, so a second click on either leave button is refused while
    // the first is still waiting.
    _isLeavingLevel = true;
    RunCommandAsync(shared_from_this(), EGameStateKey::None, levelStep).Forget();
}

// Every command: the race reset, the state switch, the command's own step, then the landing
// flights go. A leave's step loads a level scene, which ends this level scope; the last step
// still runs (on the services this sequence holds) once the load is done.
Engine::Task<> GameMainFeature::RunCommandAsync(Self, EGameStateKey state, Step step) {
    auto reset = PreResetServicesAsync();
    co_await reset;
    auto switchState = _gameFSM->SwitchStateAsync(state);
    co_await switchState;
    // The step is a pointer to a member: opening the game screen for a restart, loading a level
    // scene for a leave.
    auto own = (this->*step)();
    co_await own;
    auto postReset = PostResetServicesAsync();
    co_await postReset;
}

// The finished-level mark stays as it is: the next start of the application moves on.
Engine::Task<> GameMainFeature::ReloadSameLevelAsync() {
    // A saved level below 1 counts as level 1.
    const int levelId = std::max(_playerStateService->LoadLevelId(), 1);
    _playerStateService->SaveLevelData(LevelData(levelId));
    auto load = _levelService->LoadLevel(levelId);
    co_await load;
}

Engine::Task<> GameMainFeature::SaveAndLoadNextLevelAsync() {
    // The saved level is raised to at least 1 before the step up: a saved 0 gives 2, a saved 4
    // gives 5, and the largest int stays where it is.
    const int levelId = LevelNumbers::Add(std::max(_playerStateService->LoadLevelId(), 1), 1);
    // Saved before the load, so the new level is already on record when the scene is replaced.
    _playerStateService->SaveLevelData(LevelData(levelId));
    // Takes back the mark set by FinishGameAsync, because the move to the next level has now been
    // made.
    _playerStateService->SetDirtyFinishLevel(false);
    auto load = _levelService->LoadLevel(levelId);
    co_await load;
}

void GameMainFeature::HandleOnCheatFinishClicked() {
    if (!IsAcceptingCommands()) {
        return;
    }
    CheatFinish(CheatFinishTrackTravelOffset);
}

void GameMainFeature::CheatFinish(float trackTravelOffset) {
    const auto user = _airplaneService->UserPlayer();
    // The user's plane is absent once it has finished or been disposed of, and its physics or
    // movement controller may be null; the cheat then does nothing.
    if (user == nullptr) {
        return;
    }
    const auto physics = user->PhysicsController();
    const auto movement = physics == nullptr ? nullptr : physics->MovementController();
    if (movement == nullptr) {
        return;
    }
    // Counts back from the end of the track: a length of 1000 with an offset of 50 puts the plane
    // at z = 950, so it still flies the last stretch itself.
    const float z = static_cast<float>(_trackService->TrackLength()) - trackTravelOffset;
    // x and y go to 0, while the velocity is taken from the movement controller, so the plane is
    // not restarted from rest.
    physics->ResetSimulation(Engine::Vector3(0.0f, 0.0f, z), movement->LayoutVelocity());
}

void GameMainFeature::CancelRace() {
    _raceCancellation.Cancel();
    // Tokens already handed out stay cancelled; the new source gives the next race's sequences a
    // token that is not.
    _raceCancellation = Engine::CancellationTokenSource();
}

}  // namespace KalvoraGames::Zelvane
