#pragma once

#include <string>
#include <vector>

#include "engine/ConfigTables/ConfigId.h"
#include "engine/ConfigTables/ConfigTableSchema.h"
#include "engine/ConfigTables/ConfigValueField.h"
#include "game/Scripts/Config/ConfigFieldCache.h"
#include "game/Scripts/Config/ConfigRowAccessor.h"

namespace ConfigTables {

// Obstacle colliders; the row name is the obstacle id.
class ObstaclePhysicsConfig final : public ConfigRowAccessor<ObstaclePhysicsConfig> {
public:
    static constexpr const char* TableName = "ObstaclePhysicsConfig";
    static constexpr Engine::ConfigId TableId =
        Engine::ConfigId{0x12514d15d7c411c0ULL, 0xc4dd32b059d7b62cULL};
    static constexpr Engine::ConfigId NameFieldId =
        Engine::ConfigId{0x533e2c418d5a1256ULL, 0xe0f866a01e42c532ULL};
    static constexpr Engine::ConfigId AssetKeyFieldId =
        Engine::ConfigId{0x8326d2045b31d09aULL, 0x947b52cec74c3606ULL};

    using Factory = ConfigRowFactory<ObstaclePhysicsConfig>;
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
    // Key of the pooled obstacle physics-layout template.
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
