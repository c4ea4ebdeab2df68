/*
 * Remembers which steps of a funnel were reported, in memory and in the preferences. The
 * constructor loads the stored text through ParseRecord. After that the ordered set answers
 * lookups and the JSON record mirrors it for writing, so the two must change together.
 */
#include "analytics/Implementation/Funnel/FunnelStepsStorage.h"

#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

#include "analytics/Core/AnalyticServiceConstants.h"
#include "engine/Core/Console.h"
#include "engine/Serialization/JsonText.h"
#include "engine/Storage/Prefs.h"

namespace KalvoraGames::AnalyticService {

namespace {

// The record's steps, or nothing when the text is not {"steps":[strings...]}.
bool ParseRecord(const std::string& text, FunnelStepsData& data) {
    // With exceptions turned off, malformed text gives a discarded value, which the next line
    // tests before anything reads the object.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("steps") || !json["steps"].is_array()) {
        return false;
    }
    // One entry that is not a string rejects the whole record. Steps already pushed stay in data,
    // so the caller must drop it on false.
    for (const auto& step : json["steps"]) {
        if (!step.is_string()) {
            return false;
        }
        data.steps.push_back(step.get<std::string>());
    }
    return true;
}

}  // namespace

// The key is built from the member, not the parameter, which has been moved from by then. This
// relies on _funnelId being declared before _key.
FunnelStepsStorage::FunnelStepsStorage(std::string funnelId)
    : _funnelId(std::move(funnelId)), _key(Key(_funnelId)), _record({{"steps", nlohmann::json::array()}}) {
    ReadData();
}

std::string FunnelStepsStorage::Key(const std::string& funnelId) {
    return std::string(AnalyticServiceConstants::FunnelEventPrefix) + "-" + funnelId;
}

void FunnelStepsStorage::Clear() {
    _steps.Clear();
    _record["steps"].clear();
    Engine::Prefs::DeleteKey(_key);
    SavePrefs();
}

void FunnelStepsStorage::AddStep(const std::string& stepId) {
    // Only a step new to the set reaches the record and the disk, so a repeated report costs no
    // write.
    if (_steps.Add(stepId)) {
        _record["steps"].push_back(stepId);
        SaveData();
    }
}

void FunnelStepsStorage::ReadData() {
    const std::string text = Engine::Prefs::GetString(_key);
    if (text.empty()) {
        return;
    }
    FunnelStepsData data;
    if (!ParseRecord(text, data)) {
        Engine::Console::Warning("Funnel steps record under '" + _key +
                                 "' cannot be read; the funnel starts empty: " + text);
        return;
    }
    for (const auto& step : data.steps) {
        // A step stored twice is taken once, which keeps the record equal to the set.
        if (_steps.Add(step)) {
            _record["steps"].push_back(step);
        }
    }
}

void FunnelStepsStorage::SaveData() {
    Engine::JsonText::DumpInto(_record, -1, _text);
    Engine::Prefs::SetString(_key, _text);
    SavePrefs();
}

void FunnelStepsStorage::SavePrefs() {
    // A failed save is only a warning: the step still counts as reported in memory for the rest of
    // the run.
    try {
        Engine::Prefs::Save();
    } catch (const std::exception& error) {
        Engine::Console::Warning("Funnel steps of '" + _funnelId + "' could not be saved: " + error.what());
    }
}

}  // namespace KalvoraGames::AnalyticService
