#pragma once

#include <string>
#include <vector>

#include "engine/ConfigTables/ConfigTableSchema.h"

namespace ConfigTables {

// The 13 tables the game reads, with the ids and kinds its accessors expect, and the
// loading of the game's configuration database against them.
class ConfigSchemas {
public:
    // In declaration order: AirplaneViewConfig, AirplanePhysConfig, ObstacleViewConfig,
    // ObstaclePhysicsConfig, TrackConfig, LevelDesignConfig, AnimatedTransformConfig,
    // AccelerationZoneTableConfig, AirplaneConfig, MovementModifiersClampConfig,
    // EnvironmentConfig, LevelConfig, BotIndestructibleFeatureConfig.
    static std::vector<Engine::ConfigTableSchema> All();

    // Loads the database into the store (content/config/database.json by default). A
    // refused database is logged, naming file, table and field, and false is returned.
    static bool LoadDatabase();
    static bool LoadDatabase(const std::string& path);
};

}  // namespace ConfigTables
