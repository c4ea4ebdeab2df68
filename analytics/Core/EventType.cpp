/*
 * Names an event type; any value other than Funnel gives "Generic".
 */
#include "analytics/Core/EventType.h"

namespace KalvoraGames::AnalyticService {

std::string_view ToString(EventType type) {
    return type == EventType::Funnel ? "Funnel" : "Generic";
}

}  // namespace KalvoraGames::AnalyticService
