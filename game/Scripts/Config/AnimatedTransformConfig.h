#pragma once

#include <string>
#include <vector>

#include "engine/ConfigTables/ConfigId.h"
#include "engine/ConfigTables/ConfigTableSchema.h"
#include "engine/ConfigTables/ConfigValueField.h"
#include "game/Scripts/Config/ConfigFieldCache.h"
#include "game/Scripts/Config/ConfigRowAccessor.h"

namespace ConfigTables {

// Animated obstacle rigs; the row name is the rig id.
class AnimatedTransformConfig final : public ConfigRowAccessor<AnimatedTransformConfig> {
public:
    static constexpr const char* TableName = "AnimatedTransformConfig";
    static constexpr Engine::ConfigId TableId =
        Engine::ConfigId{0xcfd9d47eb7183a8fULL, 0x487b78e3ba17cbc0ULL};
    static constexpr Engine::ConfigId NameFieldId =
        Engine::ConfigId{0xe6392402d0b150e3ULL, 0x0255131a77eb2d9fULL};
    static constexpr Engine::ConfigId AssetKeyFieldId =
        Engine::ConfigId{0xdc39ff202f4b61b3ULL, 0x4b22785b4f375b2dULL};

    using Factory = ConfigRowFactory<AnimatedTransformConfig>;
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
    // Key of the pooled rig template.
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
