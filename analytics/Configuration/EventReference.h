#pragma once

#include <string>
#include <vector>

#include "engine/Serialization/FieldVisitor.h"

namespace KalvoraGames::AnalyticService {

// An event id as authored.
struct EventReference {
    std::string eventId;

    const std::string& EventId() const { return eventId; }
    // The ids offered when choosing an attached event while authoring; none in the game.
    static std::vector<std::string> GetValues() { return {}; }

    void Visit(Engine::FieldVisitor& v) { v("eventId", eventId); }
};

}  // namespace KalvoraGames::AnalyticService
