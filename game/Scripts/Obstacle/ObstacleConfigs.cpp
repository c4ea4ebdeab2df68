/*
 * Finds table rows by obstacle id, view and physics separately, so an id may have one row and lack
 * the other.
 */
#include "game/Scripts/Obstacle/ObstacleConfigs.h"

namespace KalvoraGames::Zelvane {

const ConfigTables::ObstacleViewConfig* ObstacleConfigs::GetObstacleView(const ObstacleConfigId& id) {
    // An absent id has no string to dereference; an empty one still goes to the lookup.
    if (!id.Id.has_value()) {
        return nullptr;
    }
    return ConfigTables::ObstacleViewConfig::GetEntity(std::string_view(*id.Id));
}

const ConfigTables::ObstaclePhysicsConfig* ObstacleConfigs::GetObstaclePhysics(const ObstacleConfigId& id) {
    if (!id.Id.has_value()) {
        return nullptr;
    }
    return ConfigTables::ObstaclePhysicsConfig::GetEntity(std::string_view(*id.Id));
}

std::vector<ObstacleConfigId> ObstacleConfigs::GetViewIds() {
    std::vector<ObstacleConfigId> ids;
    // A blank row name trips the constructor's assert but is still listed.
    ConfigTables::ObstacleViewConfig::ForEachEntity(
        [&ids](const ConfigTables::ObstacleViewConfig& row) { ids.emplace_back(row.name()); });
    return ids;
}

}  // namespace KalvoraGames::Zelvane
