#pragma once

#include <vector>

#include "game/Scripts/Config/TrackConfig.h"
#include "game/Scripts/Track/TrackId.h"

namespace KalvoraGames::Zelvane {

// Lookups of track rows by TrackId (the row's name). Stateless; scans the table per call.
class TrackConfigs {
public:
    // The first row of that name; nullptr with "Track by key {0} not found!" logged.
    static const ConfigTables::TrackConfig* GetTrack(const TrackId& id);
    // The same search without logging.
    static bool TryGetTrack(const TrackId& id, const ConfigTables::TrackConfig*& row);
    static bool ContainsViewId(const TrackId& id);
    // One id per row, in table order.
    static std::vector<TrackId> GetIds();
};

}  // namespace KalvoraGames::Zelvane
