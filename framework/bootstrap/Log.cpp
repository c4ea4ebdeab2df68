/*
 * Stores finished samples in order and joins them into one text.
 */
#include "framework/bootstrap/Log.h"

namespace KalvoraGames::Bootstrap {

void Log::AddEntry(const ReportLogEntry& entry) {
    _entries.push_back(entry);
    _onEntryAdded.Invoke(_entries.back());
}

std::string Log::GetStringLog() const {
    std::size_t capacity = 0;
    for (const ReportLogEntry& entry : _entries) {
        // A 10-character key reserves 82 characters, while its line needs at most 55, line feed
        // included.
        capacity += entry.PotentialCharSize() + 8;
    }
    std::string text;
    text.reserve(capacity);
    for (const ReportLogEntry& entry : _entries) {
        text += entry.ToString();
        text += '\n';
    }
    return text;
}

}  // namespace KalvoraGames::Bootstrap
