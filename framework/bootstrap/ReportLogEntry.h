#pragma once

#include <cstdint>
#include <string>

namespace KalvoraGames::Bootstrap {

// One timed start-up sample: its key and how long it took in whole milliseconds.
struct ReportLogEntry {
    std::string Message;
    std::int64_t ElapsedMilliseconds = 0;

    // A generous guess of the text form's length, for sizing the report.
    std::size_t PotentialCharSize() const { return Message.size() + 64; }
    // "Message: <key> Duration: <ms> ms."
    std::string ToString() const;

    bool operator==(const ReportLogEntry&) const = default;
};

}  // namespace KalvoraGames::Bootstrap
