#pragma once

#include <vector>

#include "game/Scripts/Airplane/Ids/AirplaneConfigId.h"
#include "game/Scripts/Airplane/Ids/AirplanePhysConfigId.h"
#include "game/Scripts/Airplane/Ids/AirplaneViewConfigId.h"
#include "game/Scripts/Config/AirplaneConfig.h"
#include "game/Scripts/Config/AirplanePhysConfig.h"
#include "game/Scripts/Config/AirplaneViewConfig.h"

namespace KalvoraGames::Zelvane {

// Turns plane ids into configuration rows. Stateless: every call scans its table anew
// (the race calls these only when planes are created or rebuilt). A missing row is
// nullptr; the caller decides what that means. The level scope binds an instance,
// which carries no data.
class AirplaneConfigs {
public:
    // The first AirplaneConfig row whose ViewConfigId and PhysConfigId equal the pair;
    // the row's name plays no part.
    static const ConfigTables::AirplaneConfig* GetAirplaneId(const AirplaneConfigId& id);
    static bool ContainsAirplaneId(const AirplaneConfigId& id) { return GetAirplaneId(id) != nullptr; }
    // One id per AirplaneConfig row, in table order.
    static std::vector<AirplaneConfigId> GetAirplaneIds();
    // Inside the editor, warns when the row's name is filled and names neither of its ids.
    static void ValidateAirplaneConfigUsage(const ConfigTables::AirplaneConfig& row);

    static const ConfigTables::AirplaneViewConfig* GetAirplaneViewId(const AirplaneViewConfigId& id);
    static bool ContainsAirplaneViewId(const AirplaneViewConfigId& id) {
        return GetAirplaneViewId(id) != nullptr;
    }
    static std::vector<AirplaneViewConfigId> GetAirplaneViewIds();

    static const ConfigTables::AirplanePhysConfig* GetAirplanePhysIds(const AirplanePhysConfigId& id);
    static bool ContainsAirplanePhysId(const AirplanePhysConfigId& id) {
        return GetAirplanePhysIds(id) != nullptr;
    }
    static std::vector<AirplanePhysConfigId> GetAirplanePhysIds();
};

}  // namespace KalvoraGames::Zelvane
