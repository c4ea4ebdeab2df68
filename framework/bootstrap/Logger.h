#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Core/Stopwatch.h"
#include "framework/bootstrap/ILog.h"

namespace KalvoraGames::Bootstrap {

// Times named start-up samples with stopwatches (Engine::Stopwatch, on the wall clock) and adds
// one ReportLogEntry per ended sample to its log.
class Logger {
public:
    Logger();

    // Throws ReportLogException when the key is already running.
    void BeginSample(const std::string& key);
    // Throws ReportLogException when the key is not running.
    void EndSample(const std::string& key);
    ILogReadOnly& Log() { return *_log; }
    const ILogReadOnly& Log() const { return *_log; }

private:
    std::unique_ptr<ILog> _log;
    std::map<std::string, Engine::Stopwatch> _stopwatches;
};

}  // namespace KalvoraGames::Bootstrap
