#pragma once

#include <string>
#include <vector>

#include "analytics/Core/EventType.h"
#include "analytics/Core/OrderedMap.h"
#include "analytics/Core/OrderedSet.h"
#include "engine/Platform/ZipEntry.h"

// The tables of an analytics definitions archive: "Events.csv" (id, attribution token,
// "Generic" or "Funnel", attached ids separated by "|"), "ObservableParameters.csv" (ids),
// "Parameters.csv" (event id, then its parameter ids), "Funnels.csv" (ids) and
// "FunnelSteps.csv" (funnel id, index, step id), found by file name in any folder.
//
// Lines end at each line feed; one carriage return before it is dropped, and lines that are
// empty then are ignored, so files with a final line break or CRLF endings read as meant.
// Fields are split at each comma, without quoting. A malformed row, a missing entry or a
// repeated id throws KalvoraGames::AnalyticService::AnalyticsServiceException
// "<archive>: <entry>:<line>: <problem>"; no partial container is made.
class ZipEventsContainer {
public:
    struct ZipEvent {
        std::string Id;
        std::string AttributionToken;
        KalvoraGames::AnalyticService::EventType Type = KalvoraGames::AnalyticService::EventType::Generic;
        std::vector<std::string> AttachedEvents;
    };
    struct ZipParameters {
        std::string EventId;
        KalvoraGames::AnalyticService::OrderedSet<std::string> Parameters;
    };
    struct ZipFunnelSteps {
        std::string FunnelId;
        std::vector<std::string> Steps;
        std::vector<std::string> Indexes;
    };

    ZipEventsContainer(const std::vector<Engine::ZipEntry>& archive, const std::string& archiveName);

    KalvoraGames::AnalyticService::OrderedMap<std::string, ZipEvent> Events;
    KalvoraGames::AnalyticService::OrderedSet<std::string> ObservableParameters;
    KalvoraGames::AnalyticService::OrderedMap<std::string, ZipParameters> Parameters;
    KalvoraGames::AnalyticService::OrderedSet<std::string> Funnels;
    KalvoraGames::AnalyticService::OrderedMap<std::string, ZipFunnelSteps> FunnelSteps;
};
