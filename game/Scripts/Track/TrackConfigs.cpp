/*
 * Finds track rows by searching the config table for a row whose name equals the id's text.
 * TryGetTrack holds the search; GetTrack adds an error log on a miss, and ContainsViewId keeps
 * only the yes or no.
 */
#include "game/Scripts/Track/TrackConfigs.h"

#include <fmt/format.h>

#include "foundation/Base/Runtime/Misc/Log.h"

namespace KalvoraGames::Zelvane {

using ConfigTables::TrackConfig;
using KalvoraGames::Base::Log;

bool TrackConfigs::TryGetTrack(const TrackId& id, const TrackConfig*& row) {
    row = nullptr;
    // An absent id matches no row, and the predicate below dereferences the optional, so it must
    // hold a value by then.
    if (!id.Id) {
        return false;
    }
    row = TrackConfig::FindEntity([&id](const TrackConfig& candidate) { return candidate.name() == *id.Id; });
    return row != nullptr;
}

const TrackConfig* TrackConfigs::GetTrack(const TrackId& id) {
    const TrackConfig* row = nullptr;
    if (!TryGetTrack(id, row)) {
        Log::Error(fmt::format("Track by key {0} not found!", id.ToString()));
    }
    return row;
}

bool TrackConfigs::ContainsViewId(const TrackId& id) {
    const TrackConfig* row = nullptr;
    return TryGetTrack(id, row);
}

std::vector<TrackId> TrackConfigs::GetIds() {
    std::vector<TrackId> ids;
    TrackConfig::ForEachEntity([&ids](const TrackConfig& row) { ids.push_back(TrackId(row.name())); });
    return ids;
}

}  // namespace KalvoraGames::Zelvane
