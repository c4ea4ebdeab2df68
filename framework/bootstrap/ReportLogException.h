#pragma once

#include "engine/Core/Exception.h"

namespace KalvoraGames::Bootstrap {

// Misuse of the start-up timing samples (a key started twice, or ended without a start).
class ReportLogException : public Engine::Exception {
public:
    using Engine::Exception::Exception;
};

}  // namespace KalvoraGames::Bootstrap
