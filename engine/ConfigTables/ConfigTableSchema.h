#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ConfigTables/ConfigFieldSchema.h"
#include "engine/ConfigTables/ConfigId.h"
#include "engine/ConfigTables/IConfigRowFactory.h"

namespace Engine {

// What code expects of one table: its id, its fields, and the factory of its typed rows.
// A database must hold every table of the schemas it is loaded with.
struct ConfigTableSchema {
    std::string name;
    ConfigId id;
    std::vector<ConfigFieldSchema> fields;
    // Plain ConfigRow objects when absent.
    std::shared_ptr<const IConfigRowFactory> factory;
};

}  // namespace Engine
