#pragma once

#include <string>

#include "engine/ConfigTables/ConfigFieldKind.h"
#include "engine/ConfigTables/ConfigTableSchema.h"
#include "engine/ConfigTables/ConfigValueField.h"
#include "game/Scripts/Config/ConfigRowAccessor.h"

namespace ConfigTables {

// The row accessor of a table whose rows hold one asset key beside their name: the key of
// a template the game instantiates for that row. TRow names the key's field with
// AssetKeyFieldId.
template <class TRow>
class AssetKeyRowAccessor : public ConfigRowAccessor<TRow> {
    using Base = ConfigRowAccessor<TRow>;

public:
    using Base::Base;

    static const Engine::ConfigValueField<std::string>* _AssetKey() {
        return Base::template ValueField<std::string, TRow::AssetKeyFieldId,
                                         Engine::ConfigFieldKind::String>();
    }

    const std::string& AssetKey() const { return this->ValueOf(_AssetKey()); }

    static Engine::ConfigTableSchema Schema() {
        return Base::SchemaOf({
            {"AssetKey", TRow::AssetKeyFieldId, Engine::ConfigFieldKind::String, {}},
        });
    }
};

}  // namespace ConfigTables
