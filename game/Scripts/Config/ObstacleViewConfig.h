#pragma once

#include <string>
#include <vector>

#include "engine/ConfigTables/ConfigId.h"
#include "engine/ConfigTables/ConfigTableSchema.h"
#include "engine/ConfigTables/ConfigValueField.h"
#include "game/Scripts/Config/ConfigFieldCache.h"
#include "game/Scripts/Config/ConfigRowAccessor.h"

namespace ConfigTables {

// Obstacle looks; the row name is the obstacle id.
class ObstacleViewConfig final : public ConfigRowAccessor<ObstacleViewConfig> {
public:
    static constexpr const char* TableName = "ObstacleViewConfig";
    static constexpr Engine::ConfigId TableId =
        Engine::ConfigId{0xf0c92836904d4831ULL, 0x76bf311bdda63699ULL};
    static constexpr Engine::ConfigId NameFieldId =
        Engine::ConfigId{0x7a304193570a711bULL, 0x4bcdd1b9bb88ff9cULL};
    static constexpr Engine::ConfigId AssetKeyFieldId =
        Engine::ConfigId{0x5fdaeda4b76c5e16ULL, 0x5358147579962fc6ULL};

    using Factory = ConfigRowFactory<ObstacleViewConfig>;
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
    // Key of the pooled obstacle view-layout template.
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
