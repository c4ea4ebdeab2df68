#pragma once

#include "framework/bootstrap/ILogReadOnly.h"

namespace KalvoraGames::Bootstrap {

// The start-up timing report, writable.
class ILog : public ILogReadOnly {
public:
    virtual void AddEntry(const ReportLogEntry& entry) = 0;
};

}  // namespace KalvoraGames::Bootstrap
