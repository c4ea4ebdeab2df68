#pragma once

#include <string>

#include "engine/ConfigTables/ConfigFieldKind.h"
#include "engine/ConfigTables/ConfigId.h"

namespace Engine {

// What code expects of one field: a database whose field of this name has another id or
// kind (or, for a relation, points to another table) is refused at load.
struct ConfigFieldSchema {
    std::string name;
    ConfigId id;
    ConfigFieldKind kind = ConfigFieldKind::String;
    // The related table's id; relations only.
    ConfigId relatedTableId;
};

}  // namespace Engine
