#pragma once

#include <string>
#include <vector>

#include "analytics/CodeGeneration/ZipEventsContainer.h"
#include "engine/Serialization/Json.h"

namespace KalvoraGames::AnalyticService {

// Turns imported tables into what the game ships: the events container document of
// content/analytics/ and the id headers of the game.
//
// Container: every event is used, in table order; its attribution token becomes the
// "attribution_token" attribute, its parameters split into observable ones (those of
// ObservableParameters.csv) and plain ones, empty attached ids are dropped (a row without
// attached events has one), and each funnel lists its steps with their indexes.
class ZipEventsContainerConverter {
public:
    // The header that holds a funnel's step constants.
    static std::string FunnelStepsClassName(const std::string& funnelId);

    static Engine::Json ToContainerJson(const ZipEventsContainer& tables, const std::string& generatedFolder);

    // One generated header: its file name and its text.
    struct GeneratedFile {
        std::string fileName;
        std::string text;
    };
    // EventsIds.h, FunnelsIds.h and one FunnelStepsConstants<Funnel>.h per funnel.
    static std::vector<GeneratedFile> IdHeaders(const ZipEventsContainer& tables, const std::string& source);
};

}  // namespace KalvoraGames::AnalyticService
