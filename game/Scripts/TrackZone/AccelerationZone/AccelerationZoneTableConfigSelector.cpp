/*
 * Looks up the row by id and keeps the pointer; while one is held, a changed id has no effect
 * until SetTableConfig replaces or clears it.
 */
#include "game/Scripts/TrackZone/AccelerationZone/AccelerationZoneTableConfigSelector.h"

namespace KalvoraGames::Zelvane {

const ConfigTables::AccelerationZoneTableConfig* AccelerationZoneTableConfigSelector::TableConfig() const {
    if (_accelerationZoneTableConfig == nullptr) {
        _accelerationZoneTableConfig =
            ConfigTables::AccelerationZoneTableConfig::GetTableConfig(AccelerationZoneTableConfigId);
    }
    return _accelerationZoneTableConfig;
}

}  // namespace KalvoraGames::Zelvane
