#pragma once

#include "engine/Core/Exception.h"

namespace KalvoraGames::Bootstrap {

// Misuse or failure of the start-up sequence; a failing unit is the inner exception.
class BootstrapException : public Engine::Exception {
public:
    using Engine::Exception::Exception;
};

}  // namespace KalvoraGames::Bootstrap
