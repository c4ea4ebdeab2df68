/*
 * Bounds check for field reads: the caller passes its own value count, so with a count of 0 every
 * index throws, even 0.
 */
#include "engine/ConfigTables/ConfigField.h"

#include <fmt/format.h>

#include "engine/ConfigTables/ConfigTable.h"
#include "engine/ConfigTables/ConfigTableException.h"

namespace Engine {

void ConfigField::CheckIndex(int index, int count) const {
    if (index < 0 || index >= count) {
        throw ConfigTableException(fmt::format("Row index {} is outside table '{}' ({} rows), field '{}'",
                                               index, _table.Name(), count, _name));
    }
}

}  // namespace Engine
