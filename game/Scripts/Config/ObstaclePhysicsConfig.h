#pragma once

#include "engine/ConfigTables/ConfigId.h"
#include "game/Scripts/Config/AssetKeyRowAccessor.h"

namespace ConfigTables {

// Obstacle colliders; the row name is the obstacle id, AssetKey the key of the pooled
// obstacle physics-layout template.
class ObstaclePhysicsConfig final : public AssetKeyRowAccessor<ObstaclePhysicsConfig> {
public:
    static constexpr const char* TableName = "ObstaclePhysicsConfig";
    static constexpr Engine::ConfigId TableId =
        Engine::ConfigId{0x12514d15d7c411c0ULL, 0xc4dd32b059d7b62cULL};
    static constexpr Engine::ConfigId NameFieldId =
        Engine::ConfigId{0x533e2c418d5a1256ULL, 0xe0f866a01e42c532ULL};
    static constexpr Engine::ConfigId AssetKeyFieldId =
        Engine::ConfigId{0x8326d2045b31d09aULL, 0x947b52cec74c3606ULL};

    using AssetKeyRowAccessor::AssetKeyRowAccessor;
};

}  // namespace ConfigTables
