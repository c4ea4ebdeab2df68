#pragma once

#include <memory>

#include "engine/ConfigTables/ConfigId.h"
#include "engine/ConfigTables/ConfigRow.h"

namespace Engine {

class ConfigTable;

// Makes the row objects of one table, so that the rows the store loads are the typed
// rows of the code that reads them.
class IConfigRowFactory {
public:
    virtual ~IConfigRowFactory() = default;
    // A row without an id of its own (zero id).
    virtual std::unique_ptr<ConfigRow> NewEntity(const ConfigTable& table) const = 0;
    virtual std::unique_ptr<ConfigRow> NewEntity(const ConfigTable& table, ConfigId id) const = 0;
};

}  // namespace Engine
