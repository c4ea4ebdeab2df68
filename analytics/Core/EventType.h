#pragma once

#include <string_view>

namespace KalvoraGames::AnalyticService {

// Generic events go out on every send; a funnel event's step goes out once per install.
enum class EventType { Generic = 0, Funnel = 1 };

// "Generic" or "Funnel".
std::string_view ToString(EventType type);

}  // namespace KalvoraGames::AnalyticService
