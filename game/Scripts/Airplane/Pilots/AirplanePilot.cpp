/*
 * Connects a pilot to its flight and later releases it, with a flag that lets the release run
 * once.
 */
#include "game/Scripts/Airplane/Pilots/AirplanePilot.h"

#include <utility>

namespace KalvoraGames::Zelvane {

void AirplanePilot::InitializeFlight(std::shared_ptr<IAirplaneLogic> logic,
                                     std::shared_ptr<ITrackService> trackService,
                                     std::shared_ptr<IAirplaneService> airplaneService) {
    _currentAirplane = logic;
    _trackService = std::move(trackService);
    _airplaneService = airplaneService;
}

void AirplanePilot::SaveData(PilotSaveData& saveData) const {
    saveData.IsUser = IsUser();
    saveData.BotConfig = BotConfig();
}

void AirplanePilot::Dispose() {
    if (_hasDisposed) {
        return;
    }
    // Set first, so a Dispose call from OnDispose or a handler returns at once.
    _hasDisposed = true;
    _currentAirplane.reset();
    _trackService = nullptr;
    OnDispose();
    // Raised last, when handlers already find CurrentAirplane null.
    _onDisposed.Invoke();
}

}  // namespace KalvoraGames::Zelvane
