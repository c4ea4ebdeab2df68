/*
 * Entering the lobby builds the saved level's track first, since the later steps read their
 * positions from the track service, and opens the screen last. Level clicks from that screen come
 * back through callbacks to the two click handlers, which meet in one detached load guarded by a
 * shared flag. Exit takes down the plane and the screen and leaves the track, camera and music as
 * they are. An exception in an enter step fails the enter and leaves the earlier steps in place.
 */
#include "game/Scripts/State/GameFSM/LobbyGameState.h"

#include <fmt/format.h>
#include <algorithm>

#include "framework/audio-service/Identifiers/Generated/AudioIdentifiers.h"
#include "game/Scripts/Game/GameplayCamera/EVirtualCameraKey.h"
#include "game/Scripts/Game/Level/LevelNumbers.h"
#include "game/Scripts/GameException.h"
#include "game/Scripts/Track/TrackConfigs.h"
#include "game/Scripts/UI/LobbyScreen/LobbyScreen.h"
#include "game/Scripts/UI/LobbyScreen/LobbyScreenViewModel.h"

namespace KalvoraGames::Zelvane {

namespace {

constexpr const char* TrackIdPrefix = "track_config_";

}  // namespace

LobbyGameState::LobbyGameState(std::shared_ptr<Audio::IAudioService> audioService,
                               std::shared_ptr<IPlayerStateService> playerStateService,
                               std::shared_ptr<ITrackService> trackService,
                               std::shared_ptr<IAirplanePilotService> airplanePilotService,
                               std::shared_ptr<ILevelDecorationsService> levelDecorationsService,
                               std::shared_ptr<IGameUIService> uiService,
                               std::shared_ptr<IGameEvents> gameEvents,
                               std::shared_ptr<ILevelService> levelService,
                               std::shared_ptr<AssetService::IAssetsService> assetsService,
                               std::shared_ptr<IVirtualCameraService> virtualCameraService,
                               std::shared_ptr<IMaxLevelCountProvider> maxLevelCountProvider,
                               std::shared_ptr<AnalyticsFunnelService> analyticsFunnelService)
    : _audioService(std::move(audioService)),
      _playerStateService(std::move(playerStateService)),
      _trackService(std::move(trackService)),
      _airplanePilotService(std::move(airplanePilotService)),
      _levelDecorationsService(std::move(levelDecorationsService)),
      _uiService(std::move(uiService)),
      _gameEvents(std::move(gameEvents)),
      _levelService(std::move(levelService)),
      _assetsService(std::move(assetsService)),
      _virtualCameraService(std::move(virtualCameraService)),
      _maxLevelCountProvider(std::move(maxLevelCountProvider)),
      _analyticsFunnelService(std::move(analyticsFunnelService)) {}

Engine::Task<> LobbyGameState::OnEnterAsync() {
    _audioService->PlayMusic(Audio::Generated::AudioIdentifiers::mus_menu);
    auto track = CreateTrack();
    co_await track;
    _virtualCameraService->EnableCameraByKey(EVirtualCameraKey::Lobby, false);
    // The bots' points are spread across the track width, which is 0 until InitializeTrack has
    // run, so this must follow CreateTrack.
    GenerateStartPoints();
    auto spawn = _levelDecorationsService->SpawnPlayerAirplane(_trackService->GetPlayerMovementStartPoint(),
                                                               _trackService->GetPlayerStartRotation());
    co_await spawn;
    // Sent once the plane is spawned and before the screen opens, so a track or spawn that fails
    // sends no event.
    _analyticsFunnelService->SendEvent("00_05_core_collect_loading_end");
    auto open = OpenLobbyScreen();
    co_await open;
}

// The track row of the saved level's scene number: "track_config_007" for scene 7.
Engine::Task<> LobbyGameState::CreateTrack() {
    const int levelId = _playerStateService->LoadRestrictedLevelId();
    const ConfigTables::TrackConfig* row = nullptr;
    // The padding is a minimum of three digits: 42 gives "track_config_042", while 1200 keeps its
    // four digits.
    if (!TrackConfigs::TryGetTrack(TrackId(fmt::format("{0}{1:03}", TrackIdPrefix, levelId)), row)) {
        throw GameException(fmt::format("No track for level '{0}{1:03}'", TrackIdPrefix, levelId));
    }
    auto initialize = _trackService->InitializeTrack(row);
    co_await initialize;
}

// The user's point first, then the bots' points in the reverse of the order they were made.
void LobbyGameState::GenerateStartPoints() {
    const Engine::Vector3 playerStart = _trackService->GetPlayerMovementStartPoint();
    // With a base offset of 0 and the range 0 to 10, each bot's z lies between 0 and 10 units.
    auto points = _trackService->GenerateMovementStartTrackPoints(
        _airplanePilotService->GetBotsPerLevelCount(), 0.0f, _botSpawnZOffsetRandRange);
    // The player's start is a world point, while start points are kept in the track's start frame,
    // so it is converted before it joins the bots' points.
    points.push_back(StartPointData{true, _trackService->WorldPointToTrackPoint(playerStart)});
    // Appending the user and then reversing puts the user at index 0: bots A, B, C and the user
    // become user, C, B, A. With no bots the list holds just the user.
    std::reverse(points.begin(), points.end());
    _trackService->SetStartPoints(points);
}

// The screen's level actions reach this state only while it exists.
Engine::Task<> LobbyGameState::OpenLobbyScreen() {
    // The handle is empty when no shared_ptr owns this state, and the screen's level clicks then
    // do nothing.
    const std::weak_ptr<LobbyGameState> self = weak_from_this();
    auto viewModel = std::make_shared<LobbyScreenViewModel>(
        _uiService, _gameEvents, _levelService, _maxLevelCountProvider, _assetsService,
        _analyticsFunnelService,
        [self](int level) {
            if (const auto state = self.lock()) {
                state->HandleOnClickLoadLevel(level);
            }
        },
        [self](bool direction) {
            if (const auto state = self.lock()) {
                state->HandleOnClickOffsetLoadLevel(direction);
            }
        });
    auto initialize = viewModel->Initialize();
    co_await initialize;
    // A screen that did not open never closes, so its model (and the sprites it holds) is
    // disposed here.
    try {
        auto open = _uiService->OpenAsync<LobbyScreen>(
            viewModel, UISystem::IUIService::LayoutKey(LobbyScreenTemplateViewLayout));
        // Stored only after the open succeeds, so after a failed open OnExitAsync finds no
        // reference to close.
        _lobbyUiReference = co_await open;
    } catch (...) {
        viewModel->Dispose();
        throw;
    }
}

Engine::Task<> LobbyGameState::OnExitAsync() {
    _levelDecorationsService->DespawnPlayerAirplane();
    // The reference leaves the field before the close starts, so LobbyUiReference is null from
    // then on and a second exit completes without closing the screen again.
    auto reference = std::move(_lobbyUiReference);
    _lobbyUiReference = nullptr;
    if (reference == nullptr) {
        return Engine::Task<>::CompletedTask();
    }
    return _uiService->CloseAsync(std::move(reference), false);
}

void LobbyGameState::HandleOnClickLoadLevel(int levelNumber) {
    if (*_isLevelLoading) {
        return;
    }
    *_isLevelLoading = true;
    // The flag is raised before this call because the load lowers it on failure; raised
    // afterwards, a load that had already failed would leave it up and block later clicks. Numbers
    // below 1 load level 1.
    LoadLevelAsync(_playerStateService, _levelService, std::max(levelNumber, 1), _isLevelLoading).Forget();
}

void LobbyGameState::HandleOnClickOffsetLoadLevel(bool direction) {
    // Steps from the level service's current index, not from the saved level. The result passes
    // through the same guard and lower bound, so a 0 still loads level 1.
    HandleOnClickLoadLevel(LevelNumbers::Add(_levelService->PassThroughLevelIndex(), direction ? 1 : -1));
}

// Static, with its parameters taken by value, so the coroutine keeps what it needs in its own
// frame and does not touch the state after a suspension. The level is saved before the scene load
// starts; if that load fails, the new number stays saved and the finish mark stays cleared.
Engine::Task<> LobbyGameState::LoadLevelAsync(std::shared_ptr<IPlayerStateService> playerStateService,
                                              std::shared_ptr<ILevelService> levelService, int levelNumber,
                                              std::shared_ptr<bool> isLevelLoading) {
    try {
        playerStateService->SaveLevelData(LevelData(levelNumber));
        playerStateService->SetDirtyFinishLevel(false);
        auto load = levelService->LoadLevel(levelNumber);
        co_await load;
    } catch (...) {
        *isLevelLoading = false;
        // Rethrown so that the detached task still ends as failed; the lowered flag allows another
        // click.
        throw;
    }
}

}  // namespace KalvoraGames::Zelvane
