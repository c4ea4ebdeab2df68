#pragma once

#include "engine/DI/IDisposable.h"

namespace KalvoraGames {

// The one disposable interface of the code base (the engine's), under the packages' namespace.
using IDisposable = ::Engine::IDisposable;

}  // namespace KalvoraGames
