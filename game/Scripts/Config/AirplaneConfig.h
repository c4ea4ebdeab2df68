/*
 * Gives typed access to a config table whose two string columns each name a row of another table,
 * one for looks and one for flight. A static function passes a column's id, type and kind to
 * ValueField, and the member of similar name reads the row's value through ValueOf. Schema repeats
 * the ids and kinds, so a changed column has to be changed in each of these places.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ConfigTables/ConfigId.h"
#include "engine/ConfigTables/ConfigTableSchema.h"
#include "engine/ConfigTables/ConfigValueField.h"
#include "game/Scripts/Config/ConfigRowAccessor.h"

namespace ConfigTables {

// The planes offered to the player, each a (view, physics) pair; the row name is
// ignored when identifying a plane.
class AirplaneConfig final : public ConfigRowAccessor<AirplaneConfig> {
public:
    static constexpr const char* TableName = "AirplaneConfig";
    static constexpr Engine::ConfigId TableId =
        Engine::ConfigId{0x64707fa63011f3e6ULL, 0x56001e2c1a6d7d66ULL};
    static constexpr Engine::ConfigId NameFieldId =
        Engine::ConfigId{0xd6cfad1a8e742bccULL, 0x3c151d71265c7d56ULL};
    static constexpr Engine::ConfigId ViewConfigIdFieldId =
        Engine::ConfigId{0x9e358eefc31f8c9fULL, 0x7323f875e8566672ULL};
    static constexpr Engine::ConfigId PhysConfigIdFieldId =
        Engine::ConfigId{0xf0bbaebf84e1b3e5ULL, 0x8b680187fa8620a4ULL};

    using ConfigRowAccessor::ConfigRowAccessor;

    // Swapping in PhysConfigIdFieldId would still compile, since both columns are strings, but
    // would read the physics name as a view name.
    static const Engine::ConfigValueField<std::string>* _ViewConfigId() {
        return ValueField<std::string, ViewConfigIdFieldId, Engine::ConfigFieldKind::String>();
    }
    static const Engine::ConfigValueField<std::string>* _PhysConfigId() {
        return ValueField<std::string, PhysConfigIdFieldId, Engine::ConfigFieldKind::String>();
    }

    // Name of an AirplaneViewConfig row.
    const std::string& ViewConfigId() const { return ValueOf(_ViewConfigId()); }
    // Name of an AirplanePhysConfig row.
    const std::string& PhysConfigId() const { return ValueOf(_PhysConfigId()); }

    // NameFieldId is not listed; only the two columns of this class are.
    static Engine::ConfigTableSchema Schema() {
        return SchemaOf({
            {"ViewConfigId", ViewConfigIdFieldId, Engine::ConfigFieldKind::String, {}},
            {"PhysConfigId", PhysConfigIdFieldId, Engine::ConfigFieldKind::String, {}},
        });
    }
};

}  // namespace ConfigTables
