/*
 * Gives typed access to a config table with two template keys per row, one for the plane's view
 * layout and one for its model. Both are strings read the same way: a static function describes
 * the column to ValueField, and the matching member fetches this row's value through ValueOf.
 * Schema names the same ids and kinds and has to change along with them.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ConfigTables/ConfigId.h"
#include "engine/ConfigTables/ConfigTableSchema.h"
#include "engine/ConfigTables/ConfigValueField.h"
#include "game/Scripts/Config/ConfigRowAccessor.h"

namespace ConfigTables {

// What a plane looks like; the row name is the view id.
class AirplaneViewConfig final : public ConfigRowAccessor<AirplaneViewConfig> {
public:
    static constexpr const char* TableName = "AirplaneViewConfig";
    static constexpr Engine::ConfigId TableId =
        Engine::ConfigId{0xec592f2fdd9298d7ULL, 0x8051adbd7b8f4e73ULL};
    static constexpr Engine::ConfigId NameFieldId =
        Engine::ConfigId{0xc013e3a4798636fcULL, 0x79fbc7b50d86bcbaULL};
    // A compile-time constant, as _AssetKey uses it as a template argument.
    static constexpr Engine::ConfigId AssetKeyFieldId =
        Engine::ConfigId{0x52f6903480ff8dc6ULL, 0x2625e072b0c047dbULL};
    static constexpr Engine::ConfigId ModelAssetKeyFieldId =
        Engine::ConfigId{0xc2b316bb026c1a3cULL, 0x06dd26c2e3e90b80ULL};

    using ConfigRowAccessor::ConfigRowAccessor;

    static const Engine::ConfigValueField<std::string>* _AssetKey() {
        return ValueField<std::string, AssetKeyFieldId, Engine::ConfigFieldKind::String>();
    }
    // Differs from _AssetKey only in the id, so the compiler would not notice if the two were
    // swapped.
    static const Engine::ConfigValueField<std::string>* _ModelAssetKey() {
        return ValueField<std::string, ModelAssetKeyFieldId, Engine::ConfigFieldKind::String>();
    }

    // Key of the pooled plane view-layout template.
    const std::string& AssetKey() const { return ValueOf(_AssetKey()); }
    // Key of the plane's model (skin) template.
    const std::string& ModelAssetKey() const { return ValueOf(_ModelAssetKey()); }

    // Lists the two key columns but not NameFieldId.
    static Engine::ConfigTableSchema Schema() {
        return SchemaOf({
            {"AssetKey", AssetKeyFieldId, Engine::ConfigFieldKind::String, {}},
            {"ModelAssetKey", ModelAssetKeyFieldId, Engine::ConfigFieldKind::String, {}},
        });
    }
};

}  // namespace ConfigTables
