/*
 * Fetches the clamp row with a predicate that accepts every row, and after logging a failed lookup
 * still returns the null pointer, so callers must test the result.
 */
#include "game/Scripts/Airplane/Ids/MovementModifiersClampConfigs.h"

#include "foundation/Base/Runtime/Misc/Log.h"

namespace KalvoraGames::Zelvane {

const ConfigTables::MovementModifiersClampConfig* MovementModifiersClampConfigs::GetConfig() {
    const auto* config =
        ConfigTables::MovementModifiersClampConfig::FindEntity([](const auto&) { return true; });
    if (config == nullptr) {
        KalvoraGames::Base::Log::Error("MovementModifiersClampConfig not found!");
    }
    return config;
}

}  // namespace KalvoraGames::Zelvane
