#pragma once

#include "engine/Serialization/FieldVisitor.h"
#include "game/Scripts/Config/AccelerationZoneTableConfig.h"
#include "game/Scripts/TrackZone/AccelerationZone/AccelerationZoneTableConfigId.h"

namespace KalvoraGames::Zelvane {

// The tuning row an authored zone names. The row is looked up on first access and cached;
// a failed lookup caches nothing and is repeated at the next access.
class AccelerationZoneTableConfigSelector {
public:
    KalvoraGames::Zelvane::AccelerationZoneTableConfigId AccelerationZoneTableConfigId;

    // The selected row, or nullptr when the table has no row of that name.
    const ConfigTables::AccelerationZoneTableConfig* TableConfig() const;
    void SetTableConfig(const ConfigTables::AccelerationZoneTableConfig* row) {
        _accelerationZoneTableConfig = row;
    }

    void Visit(Engine::FieldVisitor& v) { v("AccelerationZoneTableConfigId", AccelerationZoneTableConfigId); }

private:
    mutable const ConfigTables::AccelerationZoneTableConfig* _accelerationZoneTableConfig = nullptr;
};

}  // namespace KalvoraGames::Zelvane
