#pragma once

#include <string>
#include <vector>

#include "engine/ConfigTables/ConfigId.h"
#include "engine/ConfigTables/ConfigTableSchema.h"
#include "engine/ConfigTables/ConfigValueField.h"
#include "game/Scripts/Config/ConfigFieldCache.h"
#include "game/Scripts/Config/ConfigRowAccessor.h"

namespace ConfigTables {

// One row per level design, named "level_design_" and the three-digit level number.
class LevelDesignConfig final : public ConfigRowAccessor<LevelDesignConfig> {
public:
    static constexpr const char* TableName = "LevelDesignConfig";
    static constexpr Engine::ConfigId TableId =
        Engine::ConfigId{0xfdaf32cd77d92db3ULL, 0xbf043e1cb1c87c45ULL};
    static constexpr Engine::ConfigId NameFieldId =
        Engine::ConfigId{0x34155cf6b2d5a439ULL, 0x25d06a9afdfe94f6ULL};
    static constexpr Engine::ConfigId AssetKeyFieldId =
        Engine::ConfigId{0x9a7a213357786b2cULL, 0xde2ee4f0c9eb9bb3ULL};

    using Factory = ConfigRowFactory<LevelDesignConfig>;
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
    // Key of the level design template.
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
