#pragma once

#include <memory>

#include "engine/DI/Deps.h"
#include "engine/Math/Vector2.h"
#include "framework/asset-service/Runtime/Assets/IAssetsService.h"
#include "framework/audio-service/Logic/IAudioService.h"
#include "game/Scripts/Airplane/Pilots/IAirplanePilotService.h"
#include "game/Scripts/Analytics/AnalyticsFunnelService.h"
#include "game/Scripts/Game/GameplayCamera/IVirtualCameraService.h"
#include "game/Scripts/Game/Level/ILevelService.h"
#include "game/Scripts/Game/Level/IMaxLevelCountProvider.h"
#include "game/Scripts/GlobalEvents/IGameEvents.h"
#include "game/Scripts/LevelDecorations/ILevelDecorationsService.h"
#include "game/Scripts/PlayerState/IPlayerStateService.h"
#include "game/Scripts/State/GameFSM/ILobbyGameState.h"
#include "game/Scripts/Track/ITrackService.h"
#include "game/Scripts/UI/IGameUIService.h"
#include "ui-service/Runtime/Core/UIReference.h"

namespace KalvoraGames::Zelvane {

// The lobby: the saved level's track, the lobby camera, the race's start points, the
// player's plane on display and the lobby screen, from enter to exit.
//
// The lobby screen's level buttons load a level scene without a state switch: the saved
// level becomes the number the level service will play (at least 1), the finished-level
// mark is cleared, and the scene is loaded. Once a load has started further level clicks are
// ignored (until it fails). The load holds only application-scope services, since this
// level scope ends with it. Must be owned by a shared_ptr (the screen's actions hold it weakly).
class LobbyGameState final : public ILobbyGameState, public std::enable_shared_from_this<LobbyGameState> {
public:
    using Inject = Engine::DI::Deps<Audio::IAudioService, IPlayerStateService, ITrackService,
                                    IAirplanePilotService, ILevelDecorationsService, IGameUIService,
                                    IGameEvents, ILevelService, AssetService::IAssetsService,
                                    IVirtualCameraService, IMaxLevelCountProvider, AnalyticsFunnelService>;

    static constexpr const char* LobbyScreenTemplateViewLayout = "LobbyScreen_Prefab_ViewLayout";

    LobbyGameState(std::shared_ptr<Audio::IAudioService> audioService,
                   std::shared_ptr<IPlayerStateService> playerStateService,
                   std::shared_ptr<ITrackService> trackService,
                   std::shared_ptr<IAirplanePilotService> airplanePilotService,
                   std::shared_ptr<ILevelDecorationsService> levelDecorationsService,
                   std::shared_ptr<IGameUIService> uiService, std::shared_ptr<IGameEvents> gameEvents,
                   std::shared_ptr<ILevelService> levelService,
                   std::shared_ptr<AssetService::IAssetsService> assetsService,
                   std::shared_ptr<IVirtualCameraService> virtualCameraService,
                   std::shared_ptr<IMaxLevelCountProvider> maxLevelCountProvider,
                   std::shared_ptr<AnalyticsFunnelService> analyticsFunnelService);

    // Fails with a GameException when the saved level has no track row.
    Engine::Task<> OnEnterAsync() override;
    // Despawns the displayed plane and closes the lobby screen without animation.
    Engine::Task<> OnExitAsync() override;

    // Started without waiting for it.
    void HandleOnClickLoadLevel(int levelNumber);
    // The level after (true) or before (false) the one being played.
    void HandleOnClickOffsetLoadLevel(bool direction);

    const std::shared_ptr<UISystem::UIReference>& LobbyUiReference() const { return _lobbyUiReference; }

private:
    Engine::Task<> CreateTrack();
    void GenerateStartPoints();
    Engine::Task<> OpenLobbyScreen();
    static Engine::Task<> LoadLevelAsync(std::shared_ptr<IPlayerStateService> playerStateService,
                                         std::shared_ptr<ILevelService> levelService, int levelNumber,
                                         std::shared_ptr<bool> isLevelLoading);

    std::shared_ptr<Audio::IAudioService> _audioService;
    std::shared_ptr<IPlayerStateService> _playerStateService;
    std::shared_ptr<ITrackService> _trackService;
    std::shared_ptr<IAirplanePilotService> _airplanePilotService;
    std::shared_ptr<ILevelDecorationsService> _levelDecorationsService;
    std::shared_ptr<IGameUIService> _uiService;
    std::shared_ptr<IGameEvents> _gameEvents;
    std::shared_ptr<ILevelService> _levelService;
    std::shared_ptr<AssetService::IAssetsService> _assetsService;
    std::shared_ptr<IVirtualCameraService> _virtualCameraService;
    std::shared_ptr<IMaxLevelCountProvider> _maxLevelCountProvider;
    std::shared_ptr<AnalyticsFunnelService> _analyticsFunnelService;
    std::shared_ptr<UISystem::UIReference> _lobbyUiReference;
    // The random forward offset of the bots' start points, in world units.
    Engine::Vector2 _botSpawnZOffsetRandRange{0.0f, 10.0f};
    // Shared with a running load, which outlives this state.
    std::shared_ptr<bool> _isLevelLoading = std::make_shared<bool>(false);
};

}  // namespace KalvoraGames::Zelvane
