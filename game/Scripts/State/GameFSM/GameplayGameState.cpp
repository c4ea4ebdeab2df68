/*
 * Runs a race from entry to exit. OnEnterAsync sets up planes, bots and obstacles in a fixed order
 * and registers the loop handlers only once they stand, so no update step works on a half-built
 * race. After that the update handler refills the bots and the late update drives the camera,
 * while crashes arrive through a subscription that lasts until Dispose. Code that waits holds the
 * token of the race it began in, and that token tells it on resuming whether the race is over. The
 * bots' free flags link crashes to refills: a bot's crash frees a configuration and a refill takes
 * one.
 */
#include "game/Scripts/State/GameFSM/GameplayGameState.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/Loop/Time.h"
#include "engine/Motion/Random.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/Tasks/Waits.h"
#include "foundation/Base/Runtime/Extensions/ArrayExtension.h"
#include "foundation/Base/Runtime/Misc/Log.h"
#include "game/Scripts/Airplane/Bots/BotConfig.h"
#include "game/Scripts/Airplane/IAirplaneLogic.h"
#include "game/Scripts/Airplane/IAirplanePhysicsController.h"
#include "game/Scripts/Airplane/IAirplanePilot.h"
#include "game/Scripts/Airplane/Modifiers/DefaultMovementPhysicsConfigModificator.h"
#include "game/Scripts/Airplane/Modifiers/PlayerDebugMovementPhysicsConfigModificator.h"
#include "game/Scripts/Airplane/Physics/MovementPhysics/MovementPhysicsController.h"
#include "game/Scripts/DebugPanel/DebugPanelOptions.h"
#include "game/Scripts/Game/GameplayCamera/EVirtualCameraKey.h"
#include "game/Scripts/GameException.h"
#include "game/Scripts/LevelDesign/LevelDesign.h"

namespace KalvoraGames::Zelvane {

using KalvoraGames::Base::Log;

namespace {

// A plane without a pilot counts as a bot, both in the count of alive bots and in the choice of
// crash handling.
bool IsUserPlane(const IAirplaneLogic& logic) {
    const auto pilot = logic.AirplanePilot();
    return pilot != nullptr && pilot->IsUser();
}

}  // namespace

// trackService is copied into its member because the obstacle builder takes the parameter by move
// afterwards. Members are initialized in declaration order, so _trackService has to stay declared
// before _obstaclesBuilder.
GameplayGameState::GameplayGameState(
    std::shared_ptr<IAirplaneService> airplaneService, std::shared_ptr<IAirplanePilotService> airplanePilotService,
    std::shared_ptr<IMatchService> matchService, std::shared_ptr<IPlayerStateService> playerStateService,
    std::shared_ptr<ICheckPointService> checkPointService, std::shared_ptr<IObstacleService> obstacleService,
    std::shared_ptr<IAnimatedComponentService> animatedComponentService,
    std::shared_ptr<ITrackPointService> trackPointService,
    std::shared_ptr<IAnimatedTransformService> animatedTransformService, std::shared_ptr<ITrackService> trackService,
    std::shared_ptr<ITrackFollowerService> trackFollowerService,
    std::shared_ptr<IVirtualCameraService> virtualCameraService,
    std::shared_ptr<IGameplayInputService> gameplayInputService,
    std::shared_ptr<IInterpolationService> interpolationService, std::shared_ptr<IGameLoopService> gameLoopService,
    std::shared_ptr<GameplayCameraConfig> gameplayCameraConfig, const std::shared_ptr<IGameEvents>& gameEvents,
    std::shared_ptr<Death::IAirplaneDeathFeature> airplaneDeathFeature,
    std::shared_ptr<Death::IAirplaneIndestructibleFeature> airplaneIndestructibleFeature,
    std::shared_ptr<SceneAssetsHolder> sceneAssetsHolder, std::shared_ptr<IFinishService> finishService,
    std::shared_ptr<FinishDataService> finishDataService,
    std::shared_ptr<IAnalyticsFunnelService> analyticsFunnelService)
    : _airplaneService(std::move(airplaneService)),
      _airplanePilotService(std::move(airplanePilotService)),
      _matchService(std::move(matchService)),
      _playerStateService(std::move(playerStateService)),
      _checkPointService(std::move(checkPointService)),
      _trackService(trackService),
      _virtualCameraService(std::move(virtualCameraService)),
      _gameplayInputService(std::move(gameplayInputService)),
      _interpolationService(std::move(interpolationService)),
      _gameLoopService(std::move(gameLoopService)),
      _gameplayCameraConfig(std::move(gameplayCameraConfig)),
      _airplaneDeathFeature(std::move(airplaneDeathFeature)),
      _airplaneIndestructibleFeature(std::move(airplaneIndestructibleFeature)),
      _sceneAssetsHolder(std::move(sceneAssetsHolder)),
      _finishService(std::move(finishService)),
      _finishDataService(std::move(finishDataService)),
      _analyticsFunnelService(std::move(analyticsFunnelService)),
      _obstaclesBuilder(std::make_shared<LevelObstaclesBuilder>(
          std::move(obstacleService), std::move(animatedTransformService), std::move(animatedComponentService),
          std::move(trackFollowerService), std::move(trackPointService), std::move(trackService))) {
    // The handler captures this without owning it, so the subscription must end before the object
    // does; the aggregator holds it and Dispose releases it.
    _disposablesAggregator.Add(gameEvents->AirplaneCrashed().Subscribe(
        [this](std::shared_ptr<IAirplaneLogic> logic) { HandleOnAirplaneCrashed(logic); }));
    SelectAvailableToSpawnBotConfigs();
}

GameplayGameState::~GameplayGameState() {
    Dispose();
}

// The drawn list holds BotsPerLevelPoolCount entries: every configuration once, in list
// order, when the pool is at least that large, then random draws for the rest.
void GameplayGameState::SelectAvailableToSpawnBotConfigs() {
    int count = _airplanePilotService->GetBotsCachedCount();
    const auto& configs = _airplanePilotService->BotConfigs();
    _availableToSpawnBotConfigs.clear();
    // With 10 wanted and 6 configurations, all 6 go in and 4 random draws follow. With 4 wanted,
    // the copy is skipped and all 4 entries are random draws, with nothing here to stop one
    // configuration from coming up twice.
    if (count >= static_cast<int>(configs.size())) {
        _availableToSpawnBotConfigs.assign(configs.begin(), configs.end());
        count -= static_cast<int>(configs.size());
    }
    // Nothing to draw from an empty list.
    for (int i = 0; i < count && !configs.empty(); ++i) {
        _availableToSpawnBotConfigs.push_back(_airplanePilotService->GetRandomBotConfig());
    }
    // Every configuration becomes free, also one whose bot is still flying when a refill calls
    // this in mid-race. The flags thus steer the choice of the next bot; they do not guarantee one
    // plane per configuration.
    for (const auto& config : configs) {
        SetBotConfigFree(config, true);
    }
}

Engine::Task<> GameplayGameState::OnEnterAsync() {
    // Taken once, before the first wait: CancelRace replaces the source, so a token read after a
    // wait could belong to the next race.
    const auto token = _raceCancellation.Token();
    // OnExitAsync leaves the planes in place, so those of the previous race are removed here.
    _airplaneService->DisposeAllAirplanes();
    co_await CacheAirplaneTemplates(token);
    ResetDebugPanelValues();
    _airplaneService->StartGame();
    CreatePlayerAirplane(GenerateNextPlayerUniqeId(), std::nullopt);
    CreateBotAirplanesOnStart();
    // Placing comes after both creation steps, so that the player and the bots are all there to be
    // given a start position.
    _airplaneService->ResetAirplanesToStartTrackPositions();
    _matchService->StartGame();
    // If the race is left during this wait, the cancellation exception skips the lines below, so
    // no loop handler is registered for a race that has ended.
    co_await CreateObstaclesAsync(token);
    // Starts only after the planes are created and placed, because a crash before the next
    // snapshot is rebuilt from what is recorded here.
    _checkPointService->StartGame();
    RegisterUpdates(true);
    // No wait lies between the registration and this reset, so no update step adds time to the
    // race clock in between.
    _finishDataService->Reset();
}

// One after another: the drawn bots' planes, then the saved current plane. The race may be
// left while a template loads; the enter then stops there.
Engine::Task<> GameplayGameState::CacheAirplaneTemplates(Engine::CancellationToken token) {
    // Both locals are copies kept in the coroutine frame, since the state may be gone when a load
    // resumes. The token check after each load then throws before a member is read again.
    const auto configs = _availableToSpawnBotConfigs;
    auto airplanes = _airplaneService;
    for (const auto& config : configs) {
        co_await airplanes->CacheTemplatesAsync(config->AirplaneConfigId);
        token.ThrowIfCancellationRequested();
    }
    co_await airplanes->CacheTemplatesAsync(_playerStateService->LoadInventoryData().CurrentAirplaneConfigId());
    token.ThrowIfCancellationRequested();
}

// Nine of the thirteen values: the two horizontal overrides keep what the first race of the
// run (or the panel) gave them.
void GameplayGameState::ResetDebugPanelValues() {
    auto* options = DebugPanelOptions::Current();
    if (options == nullptr) {
        Log::Error("the debug options object does not exist; its values are not reset");
        return;
    }
    options->SetPlayerSpeed(0.0f);
    options->SetPlayerBaseSpeed(0.0f);
    options->SetPlayerMaxSpeed(0.0f);
    options->SetPlayerAccelerationForce(0.0f);
    options->SetPlayerDecelerationForce(0.0f);
    options->SetPlayerConfigBaseSpeed(0.0f);
    options->SetPlayerConfigMaxSpeed(0.0f);
    options->SetPlayerAccelerationForceConfig(0.0f);
    options->SetPlayerDecelerationForceConfig(0.0f);
}

PlayerUniqueId GameplayGameState::GenerateNextPlayerUniqeId() {
    // The counter starts at 0, so the first plane gets id 1. Planes rebuilt from a snapshot keep
    // their saved ids and do not advance it.
    return PlayerUniqueId(++_lastCreatedPlayerId);
}

std::shared_ptr<IAirplaneLogic> GameplayGameState::CreatePlayerAirplane(
    PlayerUniqueId playerId, std::optional<AirplaneConfigId> airplaneConfigId) {
    // Race entry passes no id and gets the plane selected in the inventory; a rebuild passes the
    // saved id, so the player returns in the plane the snapshot recorded.
    const AirplaneConfigId configId =
        airplaneConfigId.has_value() ? *airplaneConfigId
                                     : _playerStateService->LoadInventoryData().CurrentAirplaneConfigId();
    _gameplayInputService->ResetInput();
    // Read before CreateLogic, because afterwards the new plane itself could be the user player.
    const bool hadUserPlane = _airplaneService->UserPlayer() != nullptr;
    // The lookup can throw, so it comes before a pilot is created that would then have no plane.
    const auto& physicsRow = PhysicsRow(configId);
    auto pilot = _airplanePilotService->CreatePilot(_gameplayInputService->TouchPositionUserInput());
    auto modificator = std::make_shared<PlayerDebugMovementPhysicsConfigModificator>(physicsRow);
    auto logic = _airplaneService->CreateLogic(playerId, configId, std::move(pilot), std::move(modificator));
    auto* camera = _virtualCameraService->EnableCameraByKey(EVirtualCameraKey::Game, hadUserPlane);
    // The controller is built once, with the camera of the first call. Later player planes only
    // become its new target.
    if (_gameplayCameraController == nullptr) {
        _gameplayCameraController = std::make_shared<GameplayVirtualCameraController>(
            *_gameplayCameraConfig, _trackService, _interpolationService, camera);
    }
    _gameplayCameraController->SetCameraTarget(logic);
    return logic;
}

// The first BotsPerLevelCount entries of the drawn list, created in a random order (the
// order decides the ids). A drawn list shorter than that (no configurations, or a pool
// smaller than a race) gives the race only the bots it has.
void GameplayGameState::CreateBotAirplanesOnStart() {
    int count = _airplanePilotService->GetBotsPerLevelCount();
    if (const int drawn = static_cast<int>(_availableToSpawnBotConfigs.size()); count > drawn) {
        Log::Error(fmt::format("{0} bots per race, but only {1} bot configurations were drawn", count, drawn));
        count = drawn;
    }
    // A negative count would turn into a huge size in the cast, so it is raised to 0; the loops
    // below then do nothing.
    std::vector<int> indexes(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        indexes[static_cast<std::size_t>(i)] = i;
    }
    // Each round removes the drawn index, so no entry is used twice and the list is never empty
    // when drawn from. In a first race with 3 bots and the draws 2, 0, 1, those entries get the
    // ids 2, 3 and 4, since the player already holds 1.
    for (int i = 0; i < count; ++i) {
        const int index = KalvoraGames::Base::ArrayExtension::RandomObject(indexes);
        std::erase(indexes, index);
        CreateBotAirplane(GenerateNextPlayerUniqeId(), _availableToSpawnBotConfigs[static_cast<std::size_t>(index)]);
    }
}

std::shared_ptr<IAirplaneLogic> GameplayGameState::CreateBotAirplane(
    PlayerUniqueId playerId, const std::shared_ptr<const BotConfig>& botConfig) {
    // Race start, refill and rebuild all create bots here, so the configuration is marked as taken
    // on each path. botConfig must not be null: this call ignores null, but the next line
    // dereferences it.
    SetBotConfigFree(botConfig, false);
    const auto& physicsRow = PhysicsRow(botConfig->AirplaneConfigId);
    auto pilot = _airplanePilotService->CreatePilot(botConfig);
    auto modificator = std::make_shared<DefaultMovementPhysicsConfigModificator>(physicsRow);
    return _airplaneService->CreateLogic(playerId, botConfig->AirplaneConfigId, std::move(pilot),
                                         std::move(modificator));
}

const ConfigTables::AirplanePhysConfig& GameplayGameState::PhysicsRow(const AirplaneConfigId& id) const {
    const auto* row = _airplaneService->GetAirplanePhysicsConfig(id);
    // During race entry this exception makes OnEnterAsync fail before the loop handlers are
    // registered.
    if (row == nullptr) {
        throw GameException("No airplane physics config for '" + id.ToString() + "'");
    }
    return *row;
}

Engine::Task<> GameplayGameState::CreateObstaclesAsync(Engine::CancellationToken token) {
    auto* design = _sceneAssetsHolder == nullptr ? nullptr
                                                 : dynamic_cast<LevelDesign*>(_sceneAssetsHolder->LevelDesign.Get());
    // A missing holder, an empty reference and an object of another type all arrive here as null,
    // because dynamic_cast gives null for the last two.
    if (design == nullptr) {
        throw GameException("The level's SceneAssetsHolder has no LevelDesign");
    }
    // The builder outlives the wait even when this state does not; a cancelled race's
    // obstacles are taken down without touching the state.
    auto builder = _obstaclesBuilder;
    auto obstacles = co_await builder->BuildAsync(*design);
    if (token.IsCancellationRequested()) {
        builder->Destroy(obstacles);
        throw Engine::OperationCanceledException(token);
    }
    // The assignment drops the old entries without calling Destroy on them, so an earlier race's
    // obstacles must be down by now; OnExitAsync sees to that.
    _obstacles = std::move(obstacles);
}

void GameplayGameState::DestroyObstaclesWithAnimations() {
    // Runs on exit and again on Dispose, also when no obstacles were ever built, so Destroy has to
    // cope with an empty list and with one it has already handled.
    _obstaclesBuilder->Destroy(_obstacles);
}

// A null handler means not registered. Repeated calls with the same value therefore change
// nothing, and a second registration cannot make the race clock run twice as fast.
void GameplayGameState::RegisterUpdates(bool value) {
    if (value) {
        if (_lateUpdateHandler == nullptr) {
            _lateUpdateHandler = _gameLoopService->AddLateUpdate(
                IGameLoopService::EOrderName::GameplayState, [this](float deltaTime) { HandleOnLateUpdate(deltaTime); });
        }
        if (_updateHandler == nullptr) {
            _updateHandler = _gameLoopService->AddUpdate(IGameLoopService::EOrderName::GameplayState,
                                                         [this](float deltaTime) { HandleOnUpdate(deltaTime); });
        }
        return;
    }
    // Clearing the handler lets the next race register again and makes the call from Dispose
    // harmless after an exit.
    if (_updateHandler != nullptr) {
        _gameLoopService->RemoveUpdate(_updateHandler);
        _updateHandler = nullptr;
    }
    if (_lateUpdateHandler != nullptr) {
        _gameLoopService->RemoveLateUpdate(_lateUpdateHandler);
        _lateUpdateHandler = nullptr;
    }
}

// The handlers stay registered during the player's death pause, so the clock runs on and lost bots
// are still replaced.
void GameplayGameState::HandleOnUpdate(float deltaTime) {
    VerifyAliveBotsCount();
    _finishDataService->LevelTimeReal += deltaTime;
}

// At most one bot per step. Landing flights count as places taken, so a bot that finished
// without a finish point left is replaced.
void GameplayGameState::VerifyAliveBotsCount() {
    const auto& airplanes = _airplaneService->GetAirplanesInner();
    const auto alive =
        std::count_if(airplanes.begin(), airplanes.end(), [](const auto& logic) { return !IsUserPlane(*logic); });
    // With 5 bots per race and 2 airplanes counted as finished, 3 alive bots are enough. With 1
    // alive, two bots are missing and the gap closes over two update steps.
    if (alive >= _airplanePilotService->GetBotsPerLevelCount() - _finishService->FinishedAirplanesCount()) {
        return;
    }
    const Engine::Vector3 position = ReplacementBotPosition();
    auto config = FirstFreeBotConfig();
    // The redraw also replaces the drawn list, so the next race start takes its bots from the new
    // one.
    if (config == nullptr) {
        SelectAvailableToSpawnBotConfigs();
        config = FirstFreeBotConfig();
    }
    if (config == nullptr) {
        return;  // no bot configuration at all
    }
    // A replacement gets a new id, so the crash throttle holds no earlier time for it.
    auto logic = CreateBotAirplane(GenerateNextPlayerUniqeId(), config);
    _airplaneService->SetSimulationBySaveData(
        logic, AirplaneLogicSaveData(logic->ConfigId(), logic->PlayerId(), position, std::nullopt));
}

// Behind the player at its lateral offset; during a death pause any start point.
Engine::Vector3 GameplayGameState::ReplacementBotPosition() const {
    if (const auto user = _airplaneService->UserPlayer()) {
        if (const auto physics = user->PhysicsController()) {
            if (const auto movement = physics->MovementController()) {
                // A player at (4, 2, 320) gives (4, 2, 270): only the position along the track
                // changes.
                return movement->LayoutPosition() + _botSpawnBeforePlayerMovementOffset;
            }
        }
    }
    const auto& points = _trackService->GetMovementStartPoints();
    // The empty case is handled first because a random pick needs at least one element.
    return points.empty() ? Engine::Vector3::zero() : KalvoraGames::Base::ArrayExtension::RandomObject(points).Pos;
}

std::shared_ptr<const BotConfig> GameplayGameState::FirstFreeBotConfig() const {
    // Takes the first free entry in list order, not a random one, so an early configuration
    // returns before a later one.
    for (const auto& [config, free] : _botConfigsToSpawn) {
        if (free) {
            return config;
        }
    }
    return nullptr;
}

void GameplayGameState::SetBotConfigFree(const std::shared_ptr<const BotConfig>& config, bool value) {
    if (config == nullptr) {
        return;
    }
    // Entries match by pointer, not by content. Freeing a bot's configuration therefore works only
    // if its pilot returns the same object that was marked as taken; another pointer would be
    // added as a new entry.
    for (auto& [entry, free] : _botConfigsToSpawn) {
        if (entry == config) {
            free = value;
            return;
        }
    }
    _botConfigsToSpawn.emplace_back(config, value);
}

void GameplayGameState::HandleOnLateUpdate(float deltaTime) {
    if (_gameplayCameraController != nullptr) {
        _gameplayCameraController->HandleOnLateUpdate(deltaTime);
    }
}

// At most one accepted crash per plane id in the window, measured from the last accepted
// one; the time is stored before the indestructibility test.
void GameplayGameState::HandleOnAirplaneCrashed(const std::shared_ptr<IAirplaneLogic>& airplaneLogic) {
    const int id = airplaneLogic->PlayerId().Id;
    if (const auto last = _lastCrashedTimeMap.find(id);
        last != _lastCrashedTimeMap.end() && !IsThrottleTimePassed(last->second, _crashedTimeThrottleSeconds)) {
        return;
    }
    // Because of this order, a hit on an indestructible plane also starts the window and silences
    // that plane's next crash events.
    _lastCrashedTimeMap[id] = Engine::Time::time();
    // Both arguments are passed by value, so the coroutine keeps the plane alive through the pause
    // and stays tied to the race of the crash, even after CancelRace has installed a new source.
    AirplaneCrashed(airplaneLogic, _raceCancellation.Token()).Forget();
}

bool GameplayGameState::IsThrottleTimePassed(float lastTime, float throttleTimeSeconds) {
    // The limit is inclusive: with a last crash at 10.0 and a throttle of 0.5, a crash at 10.4 is
    // ignored and one at 10.5 is accepted.
    return throttleTimeSeconds <= Engine::Time::time() - lastTime;
}

// A bot leaves at once; the player leaves at once, and after the death pause every plane is
// rebuilt from the snapshot unless the race that crashed is gone by then.
Engine::Task<> GameplayGameState::AirplaneCrashed(std::shared_ptr<IAirplaneLogic> crashedLogic,
                                                 Engine::CancellationToken token) {
    if (_airplaneIndestructibleFeature->IsIndestructible(*crashedLogic)) {
        co_return;
    }
    if (!IsUserPlane(*crashedLogic)) {
        // The configuration is read while the plane still has its pilot, before both are disposed
        // below. Freeing it lets VerifyAliveBotsCount use it for a replacement.
        if (const auto pilot = crashedLogic->AirplanePilot()) {
            SetBotConfigFree(pilot->BotConfig(), true);
        }
        _airplaneDeathFeature->BotDeathProcess(crashedLogic).Forget();
        DestroyAirplaneAndPilot(crashedLogic);
        co_return;
    }
    DestroyAirplaneAndPilot(crashedLogic);
    // The local copy keeps the feature alive during the wait even if this state is destroyed
    // meanwhile.
    auto deathFeature = _airplaneDeathFeature;
    co_await deathFeature->UserDeathProcess(crashedLogic);
    // Read before touching this state: a disposed state cancelled the token.
    if (token.IsCancellationRequested()) {
        co_return;
    }
    // The bots flew on during the pause and must go too. The rebuild reuses saved ids, so planes
    // left over would share an id with their rebuilt copies.
    _airplanePilotService->DisposeAllPilots();
    _airplaneService->DisposeAllAirplanes();
    RebuildFromCheckPoint();
    // Counted only after the cancellation check, so a crash whose race is left during the pause
    // appears neither in the finish data nor in the analytics.
    _finishDataService->AmountCrushes += 1;
    _finishDataService->SetFirstCrush();
    _analyticsFunnelService->SendEvent("01_09_crush_plane");
}

void GameplayGameState::DestroyAirplaneAndPilot(const std::shared_ptr<IAirplaneLogic>& logic) {
    // The pilot is reached through the plane, so it is disposed first. For a plane without one,
    // DisposePilot receives null.
    _airplanePilotService->DisposePilot(logic->AirplanePilot());
    _airplaneService->DisposeLogic(logic);
}

// Bots that finished since the snapshot keep their place and stay out of the race.
void GameplayGameState::RebuildFromCheckPoint() {
    for (const auto& item : _checkPointService->CurrentSaveData().SaveDataItemsCollection) {
        if (!item.PilotSaveData.IsUser) {
            const auto info = _matchService->FindPlayerParticipantInfo(item.LogicSaveData.PlayerId);
            // Only a record that says finished keeps a bot out; a bot without a record is rebuilt,
            // and the player's item is not tested at all.
            if (info.has_value() && info->HasFinished) {
                continue;
            }
        }
        CreateAirplaneFromSaved(item);
    }
}

std::shared_ptr<IAirplaneLogic> GameplayGameState::CreateAirplaneFromSaved(const CheckPointSaveDataItem& data) {
    const auto& saved = data.LogicSaveData;
    // The saved id is passed on instead of a new one, so the match service's record for that id
    // still fits the rebuilt plane.
    auto logic = data.PilotSaveData.IsUser ? CreatePlayerAirplane(saved.PlayerId, saved.AirplaneConfigId)
                                           : CreateBotAirplane(saved.PlayerId, data.PilotSaveData.BotConfig);
    logic->ResetSimulation(saved.MovementPosition, saved.MovementVelocity);
    return logic;
}

Engine::Task<> GameplayGameState::OnExitAsync() {
    // Comes first, so that a sequence resuming during or after the teardown finds its token
    // cancelled.
    CancelRace();
    RegisterUpdates(false);
    // Obstacles still being built are not in the list yet; CreateObstaclesAsync destroys those
    // itself once it sees the cancelled token.
    DestroyObstaclesWithAnimations();
    co_await Engine::Tasks::NextFrame();
}

void GameplayGameState::Dispose() {
    if (_isDisposed) {
        return;
    }
    // Set before the teardown, so a nested call returns at once and the destructor does nothing
    // after an explicit Dispose.
    _isDisposed = true;
    // Unlike CancelRace, this installs no new source, so a token taken after disposal is already
    // cancelled.
    _raceCancellation.Cancel();
    DestroyObstaclesWithAnimations();
    RegisterUpdates(false);
    _disposablesAggregator.Dispose();
    if (_gameplayCameraController != nullptr) {
        _gameplayCameraController->Dispose();
    }
}

void GameplayGameState::CancelRace() {
    // Cancelling must precede the replacement: tokens already handed out belong to the old source
    // and would otherwise never be cancelled. A cancelled source stays cancelled, so the next race
    // needs a new one.
    _raceCancellation.Cancel();
    _raceCancellation = Engine::CancellationTokenSource();
}

}  // namespace KalvoraGames::Zelvane
