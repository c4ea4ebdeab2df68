/*
 * Gives typed access to the limits for the movement multipliers, each held as one Vector2 field. A
 * read goes from the row getter through the matching static accessor, which finds the field once
 * and caches it, to the value at the row's own index. The accessors and the schema share the same
 * field ids, so a field is loaded and looked up under one id.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ConfigTables/ConfigId.h"
#include "engine/ConfigTables/ConfigTableSchema.h"
#include "engine/ConfigTables/ConfigValueField.h"
#include "engine/Math/Vector2.h"
#include "game/Scripts/Config/ConfigRowAccessor.h"

namespace ConfigTables {

// Limits of the four movement multipliers (x lowest, y highest); only the first row
// is used.
class MovementModifiersClampConfig final : public ConfigRowAccessor<MovementModifiersClampConfig> {
public:
    // Goes into the schema and the error texts of GetEntity(int); finding the table relies on
    // TableId.
    static constexpr const char* TableName = "MovementModifiersClampConfig";
    static constexpr Engine::ConfigId TableId =
        Engine::ConfigId{0x69e8e77590b6a0baULL, 0xd3471849cb5f35a7ULL};
    static constexpr Engine::ConfigId NameFieldId =
        Engine::ConfigId{0xe72478a4d32066a4ULL, 0x7e54f9430b884defULL};
    // This id and the three after it are template arguments of ValueField, so they have to be
    // compile-time constants. Each id makes its own ValueField instance with a separate cache,
    // which keeps the four ranges apart although they share one value type.
    static constexpr Engine::ConfigId MaxSpeedMultiplierRangeFieldId =
        Engine::ConfigId{0x616a707c11e6949fULL, 0x1be0922292e2b006ULL};
    static constexpr Engine::ConfigId BaseSpeedMultiplierRangeFieldId =
        Engine::ConfigId{0x987e5230ef814ee8ULL, 0x3b5c5768125c9f48ULL};
    static constexpr Engine::ConfigId AccelerationMultiplierRangeFieldId =
        Engine::ConfigId{0x118bce70b05ce68cULL, 0x16b6ecbe7ee3defbULL};
    static constexpr Engine::ConfigId DecelerationMultiplierRangeFieldId =
        Engine::ConfigId{0xa0307daef260e04bULL, 0xe2de22395dd89a66ULL};

    using ConfigRowAccessor::ConfigRowAccessor;

    // Gives nullptr while the table or the field is not loaded; the range getter then returns a
    // default Vector2 instead of limits from the data.
    static const Engine::ConfigValueField<Engine::Vector2>* _MaxSpeedMultiplierRange() {
        return ValueField<Engine::Vector2, MaxSpeedMultiplierRangeFieldId,
                          Engine::ConfigFieldKind::Vector2>();
    }
    static const Engine::ConfigValueField<Engine::Vector2>* _BaseSpeedMultiplierRange() {
        return ValueField<Engine::Vector2, BaseSpeedMultiplierRangeFieldId,
                          Engine::ConfigFieldKind::Vector2>();
    }
    static const Engine::ConfigValueField<Engine::Vector2>* _AccelerationMultiplierRange() {
        return ValueField<Engine::Vector2, AccelerationMultiplierRangeFieldId,
                          Engine::ConfigFieldKind::Vector2>();
    }
    static const Engine::ConfigValueField<Engine::Vector2>* _DecelerationMultiplierRange() {
        return ValueField<Engine::Vector2, DecelerationMultiplierRangeFieldId,
                          Engine::ConfigFieldKind::Vector2>();
    }

    // Range of the maximum-speed multiplier.
    Engine::Vector2 MaxSpeedMultiplierRange() const { return ValueOf(_MaxSpeedMultiplierRange()); }
    // Range of the base-speed multiplier.
    Engine::Vector2 BaseSpeedMultiplierRange() const { return ValueOf(_BaseSpeedMultiplierRange()); }
    // Range of the acceleration-force multiplier.
    Engine::Vector2 AccelerationMultiplierRange() const { return ValueOf(_AccelerationMultiplierRange()); }
    // Range of the deceleration-force multiplier.
    Engine::Vector2 DecelerationMultiplierRange() const { return ValueOf(_DecelerationMultiplierRange()); }

    static Engine::ConfigTableSchema Schema() {
        // SchemaOf adds the name field in front, so the table has five fields in all. The kind
        // given here has to match the one in the accessor above, since both describe the same
        // field.
        return SchemaOf({
            {"MaxSpeedMultiplierRange", MaxSpeedMultiplierRangeFieldId, Engine::ConfigFieldKind::Vector2, {}},
            {"BaseSpeedMultiplierRange",
             BaseSpeedMultiplierRangeFieldId,
             Engine::ConfigFieldKind::Vector2,
             {}},
            {"AccelerationMultiplierRange",
             AccelerationMultiplierRangeFieldId,
             Engine::ConfigFieldKind::Vector2,
             {}},
            {"DecelerationMultiplierRange",
             DecelerationMultiplierRangeFieldId,
             Engine::ConfigFieldKind::Vector2,
             {}},
        });
    }
};

}  // namespace ConfigTables
