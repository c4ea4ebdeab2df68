#pragma once

namespace KalvoraGames::Zelvane {

// An engine-sound controller's state (AirplaneSoundController::EState).
enum class EAirplaneSoundControllerState { NotInited = 0, Inited = 1, Disposed = 2 };

}  // namespace KalvoraGames::Zelvane
