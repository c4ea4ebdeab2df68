#pragma once

#include "engine/ConfigTables/ConfigId.h"
#include "game/Scripts/Config/AssetKeyRowAccessor.h"

namespace ConfigTables {

// One row per level's track, named "track_config_" and the three-digit level number.
// AssetKey is authored; the track's geometry comes from the level scene.
class TrackConfig final : public AssetKeyRowAccessor<TrackConfig> {
public:
    static constexpr const char* TableName = "TrackConfig";
    static constexpr Engine::ConfigId TableId =
        Engine::ConfigId{0x1a27535c322306fbULL, 0x012bb7e325ac9be1ULL};
    static constexpr Engine::ConfigId NameFieldId =
        Engine::ConfigId{0x99becee8c19ad781ULL, 0x828e0fd68e555bd9ULL};
    static constexpr Engine::ConfigId AssetKeyFieldId =
        Engine::ConfigId{0x322d88b837825b2fULL, 0x04760b3a0ee0c947ULL};

    using AssetKeyRowAccessor::AssetKeyRowAccessor;
};

}  // namespace ConfigTables
