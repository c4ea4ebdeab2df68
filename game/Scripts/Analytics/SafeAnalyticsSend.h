#pragma once

#include <fmt/format.h>
#include <exception>
#include <string>

#include "analytics/Core/IAnalyticsService.h"
#include "foundation/Base/Runtime/Misc/Log.h"

namespace KalvoraGames::Zelvane {

// Sends an event and logs a failure (an id missing from the definitions, a parameter that
// cannot be resolved) instead of raising it: analytics never stops the game. The log line
// names the caller.
inline void SafeAnalyticsSend(AnalyticService::IAnalyticsService& service, const std::string& id,
                              const AnalyticService::ParameterMap& values = {},
                              Base::LogCaller caller = std::source_location::current()) {
    try {
        service.SendEvent(id, values, nullptr);
    } catch (const std::exception& error) {
        Base::Log::Exception(fmt::format("Analytics event '{0}' was not sent", id), error, caller);
    }
}

}  // namespace KalvoraGames::Zelvane
