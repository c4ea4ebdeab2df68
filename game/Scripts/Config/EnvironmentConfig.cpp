/*
 * Answers the reverse of a level's Environment relation: which levels point at this environment
 * row.
 */
#include "game/Scripts/Config/EnvironmentConfig.h"

#include "game/Scripts/Config/LevelConfig.h"

namespace ConfigTables {

std::vector<const LevelConfig*> EnvironmentConfig::RelatedLevelConfigListUsingEnvironmentRelation() const {
    std::vector<const LevelConfig*> result;
    const Engine::ConfigRelationField* relation = LevelConfig::_Environment();
    // Null while the level table or its relation field is not loaded; the result is then empty.
    if (relation == nullptr) {
        return result;
    }
    for (const Engine::ConfigRow* row : relation->RowsRelatingTo(Id())) {
        // Rows that were not made as LevelConfig are skipped.
        if (const auto* level = dynamic_cast<const LevelConfig*>(row)) {
            result.push_back(level);
        }
    }
    return result;
}

}  // namespace ConfigTables
