#pragma once

#include "engine/ConfigTables/ConfigId.h"
#include "game/Scripts/Config/AssetKeyRowAccessor.h"

namespace ConfigTables {

// Animated obstacle rigs; the row name is the rig id, AssetKey the key of the pooled rig
// template.
class AnimatedTransformConfig final : public AssetKeyRowAccessor<AnimatedTransformConfig> {
public:
    static constexpr const char* TableName = "AnimatedTransformConfig";
    static constexpr Engine::ConfigId TableId =
        Engine::ConfigId{0xcfd9d47eb7183a8fULL, 0x487b78e3ba17cbc0ULL};
    static constexpr Engine::ConfigId NameFieldId =
        Engine::ConfigId{0xe6392402d0b150e3ULL, 0x0255131a77eb2d9fULL};
    static constexpr Engine::ConfigId AssetKeyFieldId =
        Engine::ConfigId{0xdc39ff202f4b61b3ULL, 0x4b22785b4f375b2dULL};

    using AssetKeyRowAccessor::AssetKeyRowAccessor;
};

}  // namespace ConfigTables
