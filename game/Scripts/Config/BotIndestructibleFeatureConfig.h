#pragma once

#include <string>
#include <vector>

#include "engine/ConfigTables/ConfigId.h"
#include "engine/ConfigTables/ConfigTableSchema.h"
#include "engine/ConfigTables/ConfigValueField.h"
#include "game/Scripts/Config/ConfigRowAccessor.h"

namespace ConfigTables {

// The bot indestructibility rule; only the first row is used.
class BotIndestructibleFeatureConfig final : public ConfigRowAccessor<BotIndestructibleFeatureConfig> {
public:
    static constexpr const char* TableName = "BotIndestructibleFeatureConfig";
    static constexpr Engine::ConfigId TableId =
        Engine::ConfigId{0x23ba3d365f87dc64ULL, 0xf2ae3a3cae53eac9ULL};
    static constexpr Engine::ConfigId NameFieldId =
        Engine::ConfigId{0x6faa054e7cddacd6ULL, 0x7ef2fa5305b863beULL};
    static constexpr Engine::ConfigId IsActiveFieldId =
        Engine::ConfigId{0x88023b047a0ecab5ULL, 0xd0ed7f98339ed377ULL};
    static constexpr Engine::ConfigId OffsetFieldId =
        Engine::ConfigId{0xcaf8932340ff8084ULL, 0x366afa7243f45541ULL};

    using ConfigRowAccessor::ConfigRowAccessor;

    static const Engine::ConfigValueField<bool>* _IsActive() {
        return ValueField<bool, IsActiveFieldId, Engine::ConfigFieldKind::Bool>();
    }
    static const Engine::ConfigValueField<float>* _Offset() {
        return ValueField<float, OffsetFieldId, Engine::ConfigFieldKind::Float>();
    }

    // Whether the rule is on.
    bool IsActive() const { return ValueOf(_IsActive()); }
    // How far ahead of the player plane, in travelled track distance, a bot still counts as indestructible.
    float Offset() const { return ValueOf(_Offset()); }

    static Engine::ConfigTableSchema Schema() {
        return SchemaOf({
            {"IsActive", IsActiveFieldId, Engine::ConfigFieldKind::Bool, {}},
            {"Offset", OffsetFieldId, Engine::ConfigFieldKind::Float, {}},
        });
    }
};

}  // namespace ConfigTables
