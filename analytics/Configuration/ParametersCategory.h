#pragma once

#include <string>
#include <vector>

#include "analytics/Configuration/Parameter.h"
#include "engine/Serialization/FieldVisitor.h"

namespace KalvoraGames::AnalyticService {

// A shared group of parameters that event profiles carry by name.
struct ParametersCategory {
    std::string name;
    std::vector<Parameter> parameters;

    const std::string& CategoryName() const { return name; }
    const std::vector<Parameter>& Parameters() const { return parameters; }

    void Visit(Engine::FieldVisitor& v) {
        v("name", name);
        v("parameters", parameters);
    }
};

}  // namespace KalvoraGames::AnalyticService
