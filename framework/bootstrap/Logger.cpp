/*
 * Keeps one running stopwatch per key, so samples with different keys may overlap and a key can be
 * timed again after its sample ends.
 */
#include "framework/bootstrap/Logger.h"

#include "framework/bootstrap/Log.h"
#include "framework/bootstrap/ReportLogException.h"

namespace KalvoraGames::Bootstrap {

Logger::Logger() : _log(std::make_unique<Bootstrap::Log>()) {}

void Logger::BeginSample(const std::string& key) {
    if (_stopwatches.contains(key)) {
        throw ReportLogException("Already started samples with key: " + key);
    }
    _stopwatches.emplace(key, Engine::Stopwatch::StartNew());
}

void Logger::EndSample(const std::string& key) {
    auto it = _stopwatches.find(key);
    if (it == _stopwatches.end()) {
        throw ReportLogException("There is no started samples with key: " + key);
    }
    it->second.Stop();
    ReportLogEntry entry{key, it->second.ElapsedMilliseconds()};
    // Erased before the entry is added, so a listener of the log may start the same key again.
    _stopwatches.erase(it);
    _log->AddEntry(entry);
}

}  // namespace KalvoraGames::Bootstrap
