// analytics_tool: regenerates the shipped analytics definitions from their CSV archive.
//
//   analytics_tool container <archive.zip> <EventsContainer.json>
//   analytics_tool ids <archive.zip> <folder>
//
// `container` writes the events container document; `ids` writes EventsIds.h, FunnelsIds.h
// and one FunnelStepsConstants<Funnel>.h per funnel into the folder. scripts/
// regenerate-analytics.sh runs both over content/analytics/AnalyticsDefinitions.zip.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "analytics/CodeGeneration/ZipEventsContainerConverter.h"
#include "analytics/CodeGeneration/ZipEventsImporter.h"
#include "engine/Storage/File.h"

namespace {

constexpr const char* kGeneratedFolder = "game/Scripts/Analytics";

int Usage() {
    std::cerr << "usage: analytics_tool container <archive.zip> <out.json>\n"
                 "       analytics_tool ids <archive.zip> <folder>\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        return Usage();
    }
    const std::string command = argv[1];
    const std::string archive = argv[2];
    const std::string target = argv[3];
    using KalvoraGames::AnalyticService::ZipEventsContainerConverter;
    try {
        const ZipEventsContainer tables = ZipEventsImporter::Import(archive);
        if (command == "container") {
            Engine::File::WriteAllTextAtomic(
                target,
                ZipEventsContainerConverter::ToContainerJson(tables, kGeneratedFolder).dump(2) + "\n");
        } else if (command == "ids") {
            for (const auto& file : ZipEventsContainerConverter::IdHeaders(tables, archive)) {
                Engine::File::WriteAllTextAtomic((std::filesystem::path(target) / file.fileName).string(),
                                                 file.text);
            }
        } else {
            return Usage();
        }
    } catch (const std::exception& error) {
        std::cerr << "analytics_tool: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
