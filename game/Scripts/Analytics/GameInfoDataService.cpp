/*
 * Holds the play statistics in memory between Load and Save. Load has to run before the first
 * Save, because Save writes whatever the fields hold and would replace the stored values with
 * counts started from zero. The play time field stays as loaded, and the running total is worked
 * out on each read.
 */
#include "game/Scripts/Analytics/GameInfoDataService.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "engine/Core/Console.h"
#include "engine/Loop/Time.h"
#include "engine/Storage/Prefs.h"

namespace KalvoraGames::Zelvane {

namespace {

// A console line formatted in a buffer on the stack: these go out with every analytics event.
template <typename... T>
void InfoLine(fmt::format_string<T...> format, T&&... values) {
    // The buffer has inline storage, so a short line needs no heap allocation; a longer one grows
    // onto the heap.
    fmt::memory_buffer line;
    fmt::format_to(std::back_inserter(line), format, std::forward<T>(values)...);
    Engine::Console::Info(std::string_view(line.data(), line.size()));
}

}  // namespace

void GameInfoDataService::Load() {
    _sessionId = Engine::Prefs::GetInt(SessionIdKey, 0);
    _totalPlaytime = Engine::Prefs::GetFloat(TotalPlayTimeKey, 0.0f);
    _maxLevel = Engine::Prefs::GetInt(MaxLevelKey, 0);
    Engine::Console::Info(
        fmt::format("Load _sessionId: {0}, _totalPlaytime: {1}", _sessionId, _totalPlaytime));
}

void GameInfoDataService::Save() {
    Engine::Prefs::SetInt(SessionIdKey, _sessionId);
    // Writes the running total but leaves _totalPlaytime alone, so repeated saves do not count the
    // same seconds twice. With 100 loaded, saves at 20 and 50 seconds write 120 and 150. Loading
    // again in the same run would break this, since the elapsed seconds would then be added to a
    // total that already has them.
    Engine::Prefs::SetFloat(TotalPlayTimeKey, GetTotalPlaytime());
    Engine::Prefs::SetInt(MaxLevelKey, _maxLevel);
    Engine::Console::Info(
        fmt::format("Save _sessionId: {0}, _totalPlaytime: {1}", _sessionId, GetTotalPlaytime()));
    try {
        Engine::Prefs::Save();
    } catch (const std::exception& error) {
        // The error ends here and the fields keep their values, so the game goes on and a later
        // Save writes them again.
        Engine::Console::Warning(std::string("Play statistics could not be saved: ") + error.what());
    }
}

void GameInfoDataService::IncrementSessionId() {
    ++_sessionId;
    Engine::Console::Info(fmt::format("IncrementSessionId _sessionId: {0}", _sessionId));
}

int GameInfoDataService::GetSessionId() {
    InfoLine("GetSessionId _sessionId: {0}", _sessionId);
    return _sessionId;
}

float GameInfoDataService::GetTotalPlaytime() {
    const float total = _totalPlaytime + Engine::Time::unscaledTime();
    InfoLine("GetTotalPlaytime _totalPlaytime: {0}", total);
    return total;
}

void GameInfoDataService::SetMaxLevel(int level) {
    _maxLevel = std::max(_maxLevel, level);
}

}  // namespace KalvoraGames::Zelvane
