#pragma once

#include <string>
#include <string_view>

#include "analytics/CodeGeneration/ZipEventsContainer.h"

// Reads an analytics definitions archive into its tables, in memory. Failures of the
// archive throw Engine::ZipException, failures of its tables
// KalvoraGames::AnalyticService::AnalyticsServiceException; both name the archive.
class ZipEventsImporter {
public:
    static ZipEventsContainer Import(const std::string& path);
    static ZipEventsContainer Import(std::string_view bytes, const std::string& archiveName);
};
