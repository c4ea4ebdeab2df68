#pragma once

namespace KalvoraGames::Zelvane {

// A plane's state (AirplaneLogic::EState): Inited from construction to disposal.
enum class EAirplaneLogicState { NotInited = 0, Inited = 1, Disposed = 2 };

}  // namespace KalvoraGames::Zelvane
