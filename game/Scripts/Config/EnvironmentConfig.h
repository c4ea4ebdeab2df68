#pragma once

#include <string>
#include <vector>

#include "engine/ConfigTables/ConfigId.h"
#include "engine/ConfigTables/ConfigTableSchema.h"
#include "engine/ConfigTables/ConfigValueField.h"
#include "game/Scripts/Config/ConfigRowAccessor.h"

namespace ConfigTables {

class LevelConfig;

// The look of a group of levels in the lobby, reached from a level row's Environment.
class EnvironmentConfig final : public ConfigRowAccessor<EnvironmentConfig> {
public:
    static constexpr const char* TableName = "EnvironmentConfig";
    static constexpr Engine::ConfigId TableId =
        Engine::ConfigId{0x6e66c21e7d0d3969ULL, 0x91fd8c2d79738f8dULL};
    static constexpr Engine::ConfigId NameFieldId =
        Engine::ConfigId{0x6cbd4ce6da34af36ULL, 0xedc59761f55731baULL};
    static constexpr Engine::ConfigId WidgetLevelBackgroundKeyFieldId =
        Engine::ConfigId{0x5815fc1acbb711beULL, 0xbc34f17217e905e9ULL};
    static constexpr Engine::ConfigId GradientKeyFieldId =
        Engine::ConfigId{0xa940099e16e75580ULL, 0x994018458820aaecULL};

    using ConfigRowAccessor::ConfigRowAccessor;

    static const Engine::ConfigValueField<std::string>* _WidgetLevelBackgroundKey() {
        return ValueField<std::string, WidgetLevelBackgroundKeyFieldId, Engine::ConfigFieldKind::String>();
    }
    static const Engine::ConfigValueField<std::string>* _GradientKey() {
        return ValueField<std::string, GradientKeyFieldId, Engine::ConfigFieldKind::String>();
    }

    // Sprite name of the level widget's background in the level strip.
    const std::string& WidgetLevelBackgroundKey() const { return ValueOf(_WidgetLevelBackgroundKey()); }
    // Sprite name of the lobby's background gradient.
    const std::string& GradientKey() const { return ValueOf(_GradientKey()); }

    // The level rows whose Environment is this row, in table order.
    std::vector<const LevelConfig*> RelatedLevelConfigListUsingEnvironmentRelation() const;

    static Engine::ConfigTableSchema Schema() {
        return SchemaOf({
            {"WidgetLevelBackgroundKey",
             WidgetLevelBackgroundKeyFieldId,
             Engine::ConfigFieldKind::String,
             {}},
            {"GradientKey", GradientKeyFieldId, Engine::ConfigFieldKind::String, {}},
        });
    }
};

}  // namespace ConfigTables
