/*
 * Finds configuration rows by id and lists the ids the tables hold. Lookups pass a predicate to
 * FindEntity and return its row pointer, while listings walk the table and build one id per row.
 * Planes are matched on their two id columns, view and physics rows on their own name. Listing the
 * planes also runs the editor's check for misleading row names.
 */
#include "game/Scripts/Airplane/Ids/AirplaneConfigs.h"

#include "engine/Loop/Application.h"
#include "foundation/Base/Runtime/Misc/Log.h"
#include "game/Scripts/Airplane/Ids/ConfigIdText.h"

namespace KalvoraGames::Zelvane {

using KalvoraGames::Base::Log;

const ConfigTables::AirplaneConfig* AirplaneConfigs::GetAirplaneId(const AirplaneConfigId& id) {
    return ConfigTables::AirplaneConfig::FindEntity([&id](const ConfigTables::AirplaneConfig& row) {
        // Both halves must match. PhysId.Id is optional, and an absent value equals no string, so
        // a pair without a physics id finds no row.
        return id.ViewId.Id == row.ViewConfigId() && id.PhysId.Id == row.PhysConfigId();
    });
}

std::vector<AirplaneConfigId> AirplaneConfigs::GetAirplaneIds() {
    std::vector<AirplaneConfigId> ids;
    ConfigTables::AirplaneConfig::ForEachEntity([&ids](const ConfigTables::AirplaneConfig& row) {
        AirplaneViewConfigId viewId(row.ViewConfigId());
        // A blank physics id is logged by this constructor but still listed, so callers that need
        // usable ids have to test IsValid.
        AirplanePhysConfigId physId(row.PhysConfigId());
        ValidateAirplaneConfigUsage(row);
        ids.emplace_back(std::move(viewId), std::move(physId));
    });
    return ids;
}

void AirplaneConfigs::ValidateAirplaneConfigUsage(const ConfigTables::AirplaneConfig& row) {
    if (!Engine::Application::isEditor()) {
        return;
    }
    const std::string& name = row.name();
    // For view "red" and physics "fast", a blank name, "red" or "fast" passes silently, while
    // "red_fast" is reported.
    if (ConfigIdText::IsBlank(name) || name == row.ViewConfigId() || name == row.PhysConfigId()) {
        return;
    }
    Log::Warning("AirplaneConfig  name:" + name + "  phys:" + row.PhysConfigId() +
                 "  view:" + row.ViewConfigId() +
                 " - don't try to rely on \"name\", it is ignored!  only phys & view matters");
}

const ConfigTables::AirplaneViewConfig* AirplaneConfigs::GetAirplaneViewId(const AirplaneViewConfigId& id) {
    return ConfigTables::AirplaneViewConfig::FindEntity(
        [&id](const ConfigTables::AirplaneViewConfig& row) { return id.Id == row.name(); });
}

std::vector<AirplaneViewConfigId> AirplaneConfigs::GetAirplaneViewIds() {
    std::vector<AirplaneViewConfigId> ids;
    ConfigTables::AirplaneViewConfig::ForEachEntity(
        [&ids](const ConfigTables::AirplaneViewConfig& row) { ids.emplace_back(row.name()); });
    return ids;
}

// Returns a single row despite the plural name; the overload without parameters returns the list.
const ConfigTables::AirplanePhysConfig* AirplaneConfigs::GetAirplanePhysIds(const AirplanePhysConfigId& id) {
    return ConfigTables::AirplanePhysConfig::FindEntity(
        [&id](const ConfigTables::AirplanePhysConfig& row) { return id.Id == row.name(); });
}

std::vector<AirplanePhysConfigId> AirplaneConfigs::GetAirplanePhysIds() {
    std::vector<AirplanePhysConfigId> ids;
    ConfigTables::AirplanePhysConfig::ForEachEntity(
        [&ids](const ConfigTables::AirplanePhysConfig& row) { ids.emplace_back(row.name()); });
    return ids;
}

}  // namespace KalvoraGames::Zelvane
