#pragma once

#include <string>

namespace KalvoraGames::AnalyticService {

// One step of a funnel: its index (a text) and its step id.
struct StepIndexPair {
    std::string index;
    std::string step;

    template <typename TVisitor>
    void Visit(TVisitor& v) {
        v("index", index);
        v("step", step);
    }

    friend bool operator==(const StepIndexPair&, const StepIndexPair&) = default;
};

}  // namespace KalvoraGames::AnalyticService
