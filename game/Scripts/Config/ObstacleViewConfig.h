#pragma once

#include "engine/ConfigTables/ConfigId.h"
#include "game/Scripts/Config/AssetKeyRowAccessor.h"

namespace ConfigTables {

// Obstacle looks; the row name is the obstacle id, AssetKey the key of the pooled obstacle
// view-layout template.
class ObstacleViewConfig final : public AssetKeyRowAccessor<ObstacleViewConfig> {
public:
    static constexpr const char* TableName = "ObstacleViewConfig";
    static constexpr Engine::ConfigId TableId =
        Engine::ConfigId{0xf0c92836904d4831ULL, 0x76bf311bdda63699ULL};
    static constexpr Engine::ConfigId NameFieldId =
        Engine::ConfigId{0x7a304193570a711bULL, 0x4bcdd1b9bb88ff9cULL};
    static constexpr Engine::ConfigId AssetKeyFieldId =
        Engine::ConfigId{0x5fdaeda4b76c5e16ULL, 0x5358147579962fc6ULL};

    using AssetKeyRowAccessor::AssetKeyRowAccessor;
};

}  // namespace ConfigTables
