/*
 * Switches to the post-game camera on entry and waits, then clears pilots and planes on exit.
 * Neither method is a coroutine: each does its work during the call itself and then returns a
 * task, a running delay on entry and a finished one on exit.
 */
#include "game/Scripts/State/GameFSM/FinishGameState.h"

#include "engine/Tasks/Waits.h"
#include "game/Scripts/Game/GameplayCamera/EVirtualCameraKey.h"

namespace KalvoraGames::Zelvane {

// The unnamed parameters are dropped here, but they keep their places because the list follows the
// order of Inject.
FinishGameState::FinishGameState(std::shared_ptr<IFinishService>,
                                 std::shared_ptr<IAirplaneService> airplaneService,
                                 std::shared_ptr<IVirtualCameraService> virtualCameraService,
                                 std::shared_ptr<IFeatureToggleConfig>,
                                 std::shared_ptr<IAirplanePilotService> airplanePilotService,
                                 std::shared_ptr<AnalyticService::IAnalyticsService>,
                                 std::shared_ptr<FinishDataService>, std::shared_ptr<IMatchService>,
                                 std::shared_ptr<GameInfoDataService>, std::shared_ptr<LevelService>,
                                 std::shared_ptr<AnalyticsFunnelService>)
    : _airplaneService(std::move(airplaneService)),
      _virtualCameraService(std::move(virtualCameraService)),
      _airplanePilotService(std::move(airplanePilotService)) {}

Engine::Task<> FinishGameState::OnEnterAsync() {
    _virtualCameraService->EnableCameraByKey(EVirtualCameraKey::PostGame, false);
    // The delay's own task is returned, so entering is complete once the delay has run out.
    return Engine::Tasks::Delay(EnterStateFinalDelay, Engine::Tasks::DelayType::Realtime);
}

Engine::Task<> FinishGameState::OnExitAsync() {
    _airplanePilotService->DisposeAllPilots();
    _airplaneService->DisposeAllAirplanes();
    return Engine::Task<>::CompletedTask();
}

}  // namespace KalvoraGames::Zelvane
