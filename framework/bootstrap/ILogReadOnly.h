#pragma once

#include <string>
#include <vector>

#include "engine/Events/EventHandle.h"
#include "framework/bootstrap/ReportLogEntry.h"

namespace KalvoraGames::Bootstrap {

// The start-up timing report as read by others.
class ILogReadOnly {
public:
    virtual ~ILogReadOnly() = default;
    // Raised with each entry as it is added.
    virtual Engine::EventHandle<const ReportLogEntry&>& OnEntryAdded() = 0;
    // Every entry, oldest first.
    virtual std::vector<ReportLogEntry> Entries() const = 0;
    // Each entry's text form followed by a line feed, oldest first.
    virtual std::string GetStringLog() const = 0;
};

}  // namespace KalvoraGames::Bootstrap
