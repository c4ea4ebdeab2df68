#pragma once

#include <string>
#include <vector>

#include "engine/ConfigTables/ConfigId.h"
#include "engine/ConfigTables/ConfigTableSchema.h"
#include "engine/ConfigTables/ConfigValueField.h"
#include "game/Scripts/Config/ConfigFieldCache.h"
#include "game/Scripts/Config/ConfigRowAccessor.h"

namespace ConfigTables {

// One row per level's track, named "track_config_" and the three-digit level number.
class TrackConfig final : public ConfigRowAccessor<TrackConfig> {
public:
    static constexpr const char* TableName = "TrackConfig";
    static constexpr Engine::ConfigId TableId =
        Engine::ConfigId{0x1a27535c322306fbULL, 0x012bb7e325ac9be1ULL};
    static constexpr Engine::ConfigId NameFieldId =
        Engine::ConfigId{0x99becee8c19ad781ULL, 0x828e0fd68e555bd9ULL};
    static constexpr Engine::ConfigId AssetKeyFieldId =
        Engine::ConfigId{0x322d88b837825b2fULL, 0x04760b3a0ee0c947ULL};

    using Factory = ConfigRowFactory<TrackConfig>;
    using ConfigRowAccessor::ConfigRowAccessor;

    static const Engine::ConfigValueField<std::string>* _name() {
        static ConfigFieldCache<Engine::ConfigValueField<std::string>> cache;
        return cache.Get(MetaDefault(), NameFieldId, Engine::ConfigFieldKind::Name);
    }
    static const Engine::ConfigValueField<std::string>* _AssetKey() {
        static ConfigFieldCache<Engine::ConfigValueField<std::string>> cache;
        return cache.Get(MetaDefault(), AssetKeyFieldId, Engine::ConfigFieldKind::String);
    }

    const std::string& name() const { return ValueOf(_name()); }
    // Authored; the track's geometry comes from the level scene.
    const std::string& AssetKey() const { return ValueOf(_AssetKey()); }

    static Engine::ConfigTableSchema Schema() {
        return {TableName,
                TableId,
                {
                    {"name", NameFieldId, Engine::ConfigFieldKind::Name, {}},
                    {"AssetKey", AssetKeyFieldId, Engine::ConfigFieldKind::String, {}},
                },
                std::make_shared<Factory>()};
    }
};

}  // namespace ConfigTables
