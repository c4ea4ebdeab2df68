#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "analytics/Core/OrderedSet.h"
#include "analytics/Implementation/Funnel/FunnelStepsData.h"
#include "analytics/Implementation/Funnel/IFunnelStepsStorage.h"

namespace KalvoraGames::AnalyticService {

// A funnel's reported steps, kept in the preferences under "funnel_event_pass_mark-<funnel
// id>" as compact JSON {"steps":[...]} in first-report order. Every change is saved to disk
// at once, so a killed process does not report its steps again. A stored value that is not
// such a record is warned about on the console (naming the key) and the funnel starts
// empty; the next new step overwrites it.
class FunnelStepsStorage final : public IFunnelStepsStorage {
public:
    // Reads the stored record at once.
    explicit FunnelStepsStorage(std::string funnelId);

    const std::string& FunnelId() const override { return _funnelId; }
    // Forgets every step and deletes the stored record.
    void Clear() override;
    // Adds a new step and writes the whole record; a known step changes nothing.
    void AddStep(const std::string& stepId) override;
    bool ContainsStep(const std::string& stepId) const override { return _steps.Contains(stepId); }

    // The preference key of a funnel.
    static std::string Key(const std::string& funnelId);

private:
    void ReadData();
    void SaveData();
    void SavePrefs();

    std::string _funnelId;
    std::string _key;
    OrderedSet<std::string> _steps;
    // The stored record, {"steps": [...]}, and its text (its room reused by every save).
    nlohmann::json _record;
    std::string _text;
};

}  // namespace KalvoraGames::AnalyticService
