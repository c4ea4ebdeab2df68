/*
 * Static lookups over the animated-transform table, one from an id to its row and one from the
 * rows back to ids.
 */
#include "game/Scripts/AnimatedTransform/AnimatedTransformConfigs.h"

namespace KalvoraGames::Zelvane {

const ConfigTables::AnimatedTransformConfig* AnimatedTransformConfigs::GetConfig(
    const AnimatedTransformId& id) {
    // An absent id has no string to look up; a blank one still goes to the table.
    if (!id.Id.has_value()) {
        return nullptr;
    }
    return ConfigTables::AnimatedTransformConfig::GetEntity(std::string_view(*id.Id));
}

std::vector<AnimatedTransformId> AnimatedTransformConfigs::GetViewIds() {
    std::vector<AnimatedTransformId> ids;
    ConfigTables::AnimatedTransformConfig::ForEachEntity(
        [&ids](const ConfigTables::AnimatedTransformConfig& row) { ids.emplace_back(row.name()); });
    return ids;
}

}  // namespace KalvoraGames::Zelvane
