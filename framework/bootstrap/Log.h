#pragma once

#include <string>
#include <vector>

#include "engine/Events/Event.h"
#include "framework/bootstrap/ILog.h"

namespace KalvoraGames::Bootstrap {

// The start-up timing report: entries in the order their samples ended. (Not the logging
// facade KalvoraGames::Base::Log.)
class Log final : public ILog {
public:
    void AddEntry(const ReportLogEntry& entry) override;
    Engine::EventHandle<const ReportLogEntry&>& OnEntryAdded() override { return _onEntryAdded; }
    std::vector<ReportLogEntry> Entries() const override { return _entries; }
    std::string GetStringLog() const override;

private:
    std::vector<ReportLogEntry> _entries;
    Engine::Event<const ReportLogEntry&> _onEntryAdded;
};

}  // namespace KalvoraGames::Bootstrap
