#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/DI/Deps.h"
#include "engine/Math/Vector3.h"
#include "engine/Tasks/CancellationTokenSource.h"
#include "foundation/MVVM/Runtime/DisposablesAggregator.h"
#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"
#include "game/Scripts/Airplane/CheckPointSaveDataItem.h"
#include "game/Scripts/Airplane/Features/IAirplaneDeathFeature.h"
#include "game/Scripts/Airplane/Features/IAirplaneIndestructibleFeature.h"
#include "game/Scripts/Airplane/IAirplaneService.h"
#include "game/Scripts/Airplane/Pilots/IAirplanePilotService.h"
#include "game/Scripts/Analytics/FinishDataService.h"
#include "game/Scripts/Analytics/IAnalyticsFunnelService.h"
#include "game/Scripts/AnimatedComponent/IAnimatedComponentService.h"
#include "game/Scripts/AnimatedTransform/IAnimatedTransformService.h"
#include "game/Scripts/CheckPoint/ICheckPointService.h"
#include "game/Scripts/Game/Finish/IFinishService.h"
#include "game/Scripts/Game/GameplayCamera/GameplayCameraConfig.h"
#include "game/Scripts/Game/GameplayCamera/GameplayVirtualCameraController.h"
#include "game/Scripts/Game/GameplayCamera/IVirtualCameraService.h"
#include "game/Scripts/GameLoop/IGameLoopService.h"
#include "game/Scripts/GlobalEvents/IGameEvents.h"
#include "game/Scripts/Input/IGameplayInputService.h"
#include "game/Scripts/Interpolation/IInterpolationService.h"
#include "game/Scripts/LevelDesign/LevelObstacleInstance.h"
#include "game/Scripts/LevelDesign/LevelObstaclesBuilder.h"
#include "game/Scripts/Match/IMatchService.h"
#include "game/Scripts/Obstacle/IObstacleService.h"
#include "game/Scripts/PlayerState/IPlayerStateService.h"
#include "game/Scripts/State/GameFSM/IGameplayGameState.h"
#include "game/Scripts/Track/ITrackService.h"
#include "game/Scripts/Track/SceneAssetsHolder.h"
#include "game/Scripts/TrackFollower/ITrackFollowerService.h"
#include "game/Scripts/TrackPoint/ITrackPointService.h"

namespace KalvoraGames::Zelvane {

// The race: one instance per level scene, entered on play and on every restart. Entering
// builds the field (the player's plane, the bots drawn for the level scene, the start grid,
// the level design's obstacles, the first checkpoint snapshot); while racing it tops the
// bots up (one per update step), runs the race clock and the chase camera, and answers
// crashes: a bot leaves the race, the player's crash rebuilds every plane from the last
// snapshot after the death pause. Each race has its own cancellation: leaving, restarting
// or disposing ends a death pause or an enter still waiting, so neither touches a later race.
//
// Carried over between the races of one level scene: the drawn bot list and its free flags,
// the plane ids (never reused), the crash times and the chase camera.
class GameplayGameState final : public IGameplayGameState, public virtual KalvoraGames::IDisposable {
public:
    using Inject = Engine::DI::Deps<IAirplaneService, IAirplanePilotService, IMatchService, IPlayerStateService,
                                    ICheckPointService, IObstacleService, IAnimatedComponentService,
                                    ITrackPointService, IAnimatedTransformService, ITrackService,
                                    ITrackFollowerService, IVirtualCameraService, IGameplayInputService,
                                    IInterpolationService, IGameLoopService, GameplayCameraConfig, IGameEvents,
                                    Death::IAirplaneDeathFeature, Death::IAirplaneIndestructibleFeature,
                                    SceneAssetsHolder, IFinishService, FinishDataService,
                                    IAnalyticsFunnelService>;

    // Crash events of one plane within this many seconds of game time of its last accepted
    // crash are ignored.
    static constexpr float CrashedTimeThrottleSeconds = 0.5f;

    GameplayGameState(std::shared_ptr<IAirplaneService> airplaneService,
                      std::shared_ptr<IAirplanePilotService> airplanePilotService,
                      std::shared_ptr<IMatchService> matchService,
                      std::shared_ptr<IPlayerStateService> playerStateService,
                      std::shared_ptr<ICheckPointService> checkPointService,
                      std::shared_ptr<IObstacleService> obstacleService,
                      std::shared_ptr<IAnimatedComponentService> animatedComponentService,
                      std::shared_ptr<ITrackPointService> trackPointService,
                      std::shared_ptr<IAnimatedTransformService> animatedTransformService,
                      std::shared_ptr<ITrackService> trackService,
                      std::shared_ptr<ITrackFollowerService> trackFollowerService,
                      std::shared_ptr<IVirtualCameraService> virtualCameraService,
                      std::shared_ptr<IGameplayInputService> gameplayInputService,
                      std::shared_ptr<IInterpolationService> interpolationService,
                      std::shared_ptr<IGameLoopService> gameLoopService,
                      std::shared_ptr<GameplayCameraConfig> gameplayCameraConfig,
                      const std::shared_ptr<IGameEvents>& gameEvents,
                      std::shared_ptr<Death::IAirplaneDeathFeature> airplaneDeathFeature,
                      std::shared_ptr<Death::IAirplaneIndestructibleFeature> airplaneIndestructibleFeature,
                      std::shared_ptr<SceneAssetsHolder> sceneAssetsHolder,
                      std::shared_ptr<IFinishService> finishService,
                      std::shared_ptr<FinishDataService> finishDataService,
                      std::shared_ptr<IAnalyticsFunnelService> analyticsFunnelService);
    ~GameplayGameState() override;

    Engine::Task<> OnEnterAsync() override;
    // Stops the per-frame work and the race's pending sequences, takes the obstacles down and
    // completes a frame later; the planes stay for the caller to dispose.
    Engine::Task<> OnExitAsync() override;
    void Dispose() override;

    // The bot configurations that race starts take their bots from, drawn once per level scene.
    const std::vector<std::shared_ptr<const BotConfig>>& AvailableToSpawnBotConfigs() const {
        return _availableToSpawnBotConfigs;
    }
    const std::vector<LevelObstacleInstance>& Obstacles() const { return _obstacles; }
    const std::shared_ptr<GameplayVirtualCameraController>& GameplayCameraController() const {
        return _gameplayCameraController;
    }

private:
    void SelectAvailableToSpawnBotConfigs();
    Engine::Task<> CacheAirplaneTemplates(Engine::CancellationToken token);
    void ResetDebugPanelValues();
    PlayerUniqueId GenerateNextPlayerUniqeId();
    std::shared_ptr<IAirplaneLogic> CreatePlayerAirplane(PlayerUniqueId playerId,
                                                         std::optional<AirplaneConfigId> airplaneConfigId);
    void CreateBotAirplanesOnStart();
    std::shared_ptr<IAirplaneLogic> CreateBotAirplane(PlayerUniqueId playerId,
                                                      const std::shared_ptr<const BotConfig>& botConfig);
    const ConfigTables::AirplanePhysConfig& PhysicsRow(const AirplaneConfigId& id) const;
    Engine::Task<> CreateObstaclesAsync(Engine::CancellationToken token);
    void DestroyObstaclesWithAnimations();
    void RegisterUpdates(bool value);
    void HandleOnUpdate(float deltaTime);
    void VerifyAliveBotsCount();
    Engine::Vector3 ReplacementBotPosition() const;
    std::shared_ptr<const BotConfig> FirstFreeBotConfig() const;
    void SetBotConfigFree(const std::shared_ptr<const BotConfig>& config, bool value);
    void HandleOnLateUpdate(float deltaTime);

    void HandleOnAirplaneCrashed(const std::shared_ptr<IAirplaneLogic>& airplaneLogic);
    static bool IsThrottleTimePassed(float lastTime, float throttleTimeSeconds);
    Engine::Task<> AirplaneCrashed(std::shared_ptr<IAirplaneLogic> crashedLogic, Engine::CancellationToken token);
    void DestroyAirplaneAndPilot(const std::shared_ptr<IAirplaneLogic>& logic);
    void RebuildFromCheckPoint();
    std::shared_ptr<IAirplaneLogic> CreateAirplaneFromSaved(const CheckPointSaveDataItem& data);
    // Ends the current race's pending sequences and starts a new cancellation for the next.
    void CancelRace();

    std::shared_ptr<IAirplaneService> _airplaneService;
    std::shared_ptr<IAirplanePilotService> _airplanePilotService;
    std::shared_ptr<IMatchService> _matchService;
    std::shared_ptr<IPlayerStateService> _playerStateService;
    std::shared_ptr<ICheckPointService> _checkPointService;
    std::shared_ptr<ITrackService> _trackService;
    std::shared_ptr<IVirtualCameraService> _virtualCameraService;
    std::shared_ptr<IGameplayInputService> _gameplayInputService;
    std::shared_ptr<IInterpolationService> _interpolationService;
    std::shared_ptr<IGameLoopService> _gameLoopService;
    std::shared_ptr<GameplayCameraConfig> _gameplayCameraConfig;
    std::shared_ptr<Death::IAirplaneDeathFeature> _airplaneDeathFeature;
    std::shared_ptr<Death::IAirplaneIndestructibleFeature> _airplaneIndestructibleFeature;
    std::shared_ptr<SceneAssetsHolder> _sceneAssetsHolder;
    std::shared_ptr<IFinishService> _finishService;
    std::shared_ptr<FinishDataService> _finishDataService;
    std::shared_ptr<IAnalyticsFunnelService> _analyticsFunnelService;
    std::shared_ptr<LevelObstaclesBuilder> _obstaclesBuilder;

    float _crashedTimeThrottleSeconds = CrashedTimeThrottleSeconds;
    // Engine time of each plane id's last accepted crash.
    std::map<int, float> _lastCrashedTimeMap;
    // Movement space: x across the track, z along it.
    Engine::Vector3 _botSpawnBeforePlayerMovementOffset{0.0f, 0.0f, -50.0f};
    int _lastCreatedPlayerId = 0;
    std::vector<std::shared_ptr<const BotConfig>> _availableToSpawnBotConfigs;
    // Free flag of each bot configuration, in the order of the bots configuration's list.
    std::vector<std::pair<std::shared_ptr<const BotConfig>, bool>> _botConfigsToSpawn;
    std::vector<LevelObstacleInstance> _obstacles;
    IGameLoopService::Handler _updateHandler;
    IGameLoopService::Handler _lateUpdateHandler;
    std::shared_ptr<GameplayVirtualCameraController> _gameplayCameraController;
    KalvoraGames::MVVM::DisposablesAggregator _disposablesAggregator;
    Engine::CancellationTokenSource _raceCancellation;
    bool _isDisposed = false;
};

}  // namespace KalvoraGames::Zelvane
