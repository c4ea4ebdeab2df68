/*
 * Formats a sample: key "Boot" with 12 gives "Message: Boot Duration: 12 ms."
 */
#include "framework/bootstrap/ReportLogEntry.h"

#include <fmt/format.h>

namespace KalvoraGames::Bootstrap {

std::string ReportLogEntry::ToString() const {
    return fmt::format("Message: {0} Duration: {1} ms.", Message, ElapsedMilliseconds);
}

}  // namespace KalvoraGames::Bootstrap
