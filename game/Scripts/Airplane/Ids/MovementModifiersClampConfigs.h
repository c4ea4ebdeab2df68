#pragma once

#include "game/Scripts/Config/MovementModifiersClampConfig.h"

namespace KalvoraGames::Zelvane {

// The lookup of the movement-modifier limits. Stateless; reads the table on every call.
class MovementModifiersClampConfigs {
public:
    // The first row in table order (the table is expected to hold one); nullptr, with the
    // error "MovementModifiersClampConfig not found!", when the table has none.
    static const ConfigTables::MovementModifiersClampConfig* GetConfig();
};

}  // namespace KalvoraGames::Zelvane
