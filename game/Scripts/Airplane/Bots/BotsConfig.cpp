/*
 * Passes the race's bot counts and its mixed list of bot kinds through a field visitor. The list
 * travels as wrapper entries, and each visits its kind's name first, which settles the object that
 * receives the remaining fields.
 */
#include "game/Scripts/Airplane/Bots/BotsConfig.h"

#include <fmt/format.h>

#include <string>

#include "foundation/Base/Runtime/Misc/Log.h"
#include "game/Scripts/Airplane/Bots/SimpleAiBotConfig.h"

namespace KalvoraGames::Zelvane {

using KalvoraGames::Base::Log;

namespace {

// One entry of "Configs": the kind's name, then the kind's own fields.
struct BotConfigEntry {
    std::shared_ptr<BotConfig> Config;

    void Visit(Engine::FieldVisitor& v) {
        std::string type = Config ? Config->KindName() : "BotConfig";
        v("Type", type);
        // An unchanged name keeps the shared object, so its other holders see the new values; a
        // changed name replaces it and drops the old fields.
        if (!Config || type != Config->KindName()) {
            Config = Create(type);
        }
        Config->Visit(v);
    }

    static std::shared_ptr<BotConfig> Create(const std::string& type) {
        if (type == "SimpleAiBotConfig") {
            return std::make_shared<SimpleAiBotConfig>();
        }
        if (type != "BotConfig" && !type.empty()) {
            Log::Error(fmt::format("Unknown bot configuration type '{0}'; read as BotConfig", type));
        }
        return std::make_shared<BotConfig>();
    }
};

}  // namespace

void BotsConfig::Visit(Engine::FieldVisitor& v) {
    v("BotsPerLevelCount", BotsPerLevelCount);
    v("BotsPerLevelPoolCount", BotsPerLevelPoolCount);
    std::vector<BotConfigEntry> entries;
    entries.reserve(Configs.size());
    for (const auto& config : Configs) {
        entries.push_back({config});
    }
    v("Configs", entries);
    // The list is rebuilt because the visitor may have resized it or swapped objects. An entry
    // still holding null becomes a plain BotConfig.
    Configs.clear();
    for (auto& entry : entries) {
        Configs.push_back(entry.Config ? entry.Config : std::make_shared<BotConfig>());
    }
}

}  // namespace KalvoraGames::Zelvane
