#pragma once

#include <string>

#include "engine/Core/Exception.h"

namespace KalvoraGames::AnalyticService {

// The analytics package's refusals and failures, with an optional inner failure.
class AnalyticsServiceException : public Engine::Exception {
public:
    AnalyticsServiceException() : Engine::Exception("") {}
    using Engine::Exception::Exception;
};

}  // namespace KalvoraGames::AnalyticService
