#pragma once

#include <string>
#include <vector>

#include "engine/Serialization/FieldVisitor.h"

namespace KalvoraGames::AnalyticService {

// A parameter id as authored.
struct Parameter {
    std::string parameterId;

    const std::string& ParameterId() const { return parameterId; }
    // The ids offered when choosing a parameter while authoring; none in the running game.
    static std::vector<std::string> GetValues() { return {}; }

    void Visit(Engine::FieldVisitor& v) { v("parameterId", parameterId); }
};

}  // namespace KalvoraGames::AnalyticService
