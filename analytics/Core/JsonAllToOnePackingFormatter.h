#pragma once

#include <string>

#include "analytics/Core/IParametersFormatter.h"

namespace KalvoraGames::AnalyticService {

// Packs every parameter into one entry "data" whose value is the whole map (the map itself,
// not a serialised text). `payload` is a name the packing does not use.
class JsonAllToOnePackingFormatter final : public IParametersFormatter {
public:
    ParameterMap Format(const ParameterMap& parameters) override {
        return ParameterMap{{"data", parameters}};
    }

private:
    static constexpr const char* _payload = "payload";
};

}  // namespace KalvoraGames::AnalyticService
