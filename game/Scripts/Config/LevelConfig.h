/*
 * Gives typed access to the level table: an icon key held as text and a relation that leads to a
 * row of the environment table. EnvironmentConfig.h is included because the schema needs its
 * TableId and the cast in RelatedOf needs the complete type. The other direction uses a forward
 * declaration, which keeps the two headers from including each other.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ConfigTables/ConfigId.h"
#include "engine/ConfigTables/ConfigRelationField.h"
#include "engine/ConfigTables/ConfigTableSchema.h"
#include "engine/ConfigTables/ConfigValueField.h"
#include "game/Scripts/Config/ConfigRowAccessor.h"
#include "game/Scripts/Config/EnvironmentConfig.h"

namespace ConfigTables {

// The levels in play order: level n (1-based) is the row at index n - 1.
class LevelConfig final : public ConfigRowAccessor<LevelConfig> {
public:
    static constexpr const char* TableName = "LevelConfig";
    static constexpr Engine::ConfigId TableId =
        Engine::ConfigId{0x49c96f26758cae56ULL, 0x3fbf74e5a0f84bd7ULL};
    static constexpr Engine::ConfigId NameFieldId =
        Engine::ConfigId{0xa50d76b4905c0186ULL, 0x797890c47c9b87f1ULL};
    static constexpr Engine::ConfigId WidgetLevelIconKeyFieldId =
        Engine::ConfigId{0x9d0524760e6dacbdULL, 0x0b511f0d7a317963ULL};
    // Also the template argument of RelationField, so it must stay a compile-time constant; its
    // value selects this field's own cache.
    static constexpr Engine::ConfigId EnvironmentFieldId =
        Engine::ConfigId{0x7870e86289c545f3ULL, 0x550a8a623fe691f3ULL};

    using ConfigRowAccessor::ConfigRowAccessor;

    static const Engine::ConfigValueField<std::string>* _WidgetLevelIconKey() {
        return ValueField<std::string, WidgetLevelIconKeyFieldId, Engine::ConfigFieldKind::String>();
    }
    static const Engine::ConfigRelationField* _Environment() { return RelationField<EnvironmentFieldId>(); }

    // Sprite name of the level's icon in the level strip.
    const std::string& WidgetLevelIconKey() const { return ValueOf(_WidgetLevelIconKey()); }
    // The level's environment.
    // nullptr when the relation is empty.
    const EnvironmentConfig* Environment() const { return RelatedOf<EnvironmentConfig>(_Environment()); }

    static Engine::ConfigTableSchema Schema() {
        // SchemaOf puts the name field in front, so the finished schema holds three fields. The
        // last value of a relation entry is the id of the table it points to; the text field
        // leaves it empty.
        return SchemaOf({
            {"WidgetLevelIconKey", WidgetLevelIconKeyFieldId, Engine::ConfigFieldKind::String, {}},
            {"Environment", EnvironmentFieldId, Engine::ConfigFieldKind::Relation,
             EnvironmentConfig::TableId},
        });
    }
};

}  // namespace ConfigTables
