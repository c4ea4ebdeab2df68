#pragma once

#include "engine/Core/Exception.h"

namespace KalvoraGames::Core {

// Raised when a stored value is asked for as a type it does not hold.
class InvalidCastException : public Engine::Exception {
public:
    using Engine::Exception::Exception;
};

}  // namespace KalvoraGames::Core
