#pragma once

#include "ui-service/Runtime/Core/IUIService.h"

namespace KalvoraGames::Zelvane {

// The game's UI service interface: the UI service itself, bound under the game's own name.
class IGameUIService : public virtual UISystem::IUIService {};

}  // namespace KalvoraGames::Zelvane
