#pragma once

#include "engine/ConfigTables/ConfigId.h"
#include "game/Scripts/Config/AssetKeyRowAccessor.h"

namespace ConfigTables {

// One row per level design, named "level_design_" and the three-digit level number;
// AssetKey is the key of the level design template.
class LevelDesignConfig final : public AssetKeyRowAccessor<LevelDesignConfig> {
public:
    static constexpr const char* TableName = "LevelDesignConfig";
    static constexpr Engine::ConfigId TableId =
        Engine::ConfigId{0xfdaf32cd77d92db3ULL, 0xbf043e1cb1c87c45ULL};
    static constexpr Engine::ConfigId NameFieldId =
        Engine::ConfigId{0x34155cf6b2d5a439ULL, 0x25d06a9afdfe94f6ULL};
    static constexpr Engine::ConfigId AssetKeyFieldId =
        Engine::ConfigId{0x9a7a213357786b2cULL, 0xde2ee4f0c9eb9bb3ULL};

    using AssetKeyRowAccessor::AssetKeyRowAccessor;
};

}  // namespace ConfigTables
