/*
 * Gathers the schema of each config accessor class into one list and hands it to the config store
 * together with a database path. Each schema carries the row factory of its class, so rows of a
 * table loaded this way have the type the accessors cast to.
 */
#include "game/Scripts/Config/ConfigSchemas.h"

#include "engine/ConfigTables/ConfigStore.h"
#include "game/Scripts/Config/AccelerationZoneTableConfig.h"
#include "game/Scripts/Config/AirplaneConfig.h"
#include "game/Scripts/Config/AirplanePhysConfig.h"
#include "game/Scripts/Config/AirplaneViewConfig.h"
#include "game/Scripts/Config/AnimatedTransformConfig.h"
#include "game/Scripts/Config/BotIndestructibleFeatureConfig.h"
#include "game/Scripts/Config/EnvironmentConfig.h"
#include "game/Scripts/Config/LevelConfig.h"
#include "game/Scripts/Config/LevelDesignConfig.h"
#include "game/Scripts/Config/MovementModifiersClampConfig.h"
#include "game/Scripts/Config/ObstaclePhysicsConfig.h"
#include "game/Scripts/Config/ObstacleViewConfig.h"
#include "game/Scripts/Config/TrackConfig.h"

namespace ConfigTables {

// A new accessor class has to add its Schema() here: a table loaded without it has no typed rows,
// and the class's casts give nullptr.
std::vector<Engine::ConfigTableSchema> ConfigSchemas::All() {
    return {
        AirplaneViewConfig::Schema(),
        AirplanePhysConfig::Schema(),
        ObstacleViewConfig::Schema(),
        ObstaclePhysicsConfig::Schema(),
        TrackConfig::Schema(),
        LevelDesignConfig::Schema(),
        AnimatedTransformConfig::Schema(),
        AccelerationZoneTableConfig::Schema(),
        AirplaneConfig::Schema(),
        MovementModifiersClampConfig::Schema(),
        EnvironmentConfig::Schema(),
        LevelConfig::Schema(),
        BotIndestructibleFeatureConfig::Schema(),
    };
}

bool ConfigSchemas::LoadDatabase() {
    return LoadDatabase(Engine::ConfigStore::DefaultDatabasePath());
}

bool ConfigSchemas::LoadDatabase(const std::string& path) {
    // All() runs again on each load, so every load gets new factories.
    return Engine::ConfigStore::Load(path, All());
}

}  // namespace ConfigTables
