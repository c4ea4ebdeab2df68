/*
 * Finds the rows that point at a given row by scanning the whole column; position in _values
 * doubles as row index, so values must be appended in row order.
 */
#include "engine/ConfigTables/ConfigRelationField.h"

#include "engine/ConfigTables/ConfigRow.h"
#include "engine/ConfigTables/ConfigTable.h"

namespace Engine {

std::vector<const ConfigRow*> ConfigRelationField::RowsRelatingTo(ConfigId relatedRowId) const {
    std::vector<const ConfigRow*> result;
    for (std::size_t index = 0; index < _values.size(); ++index) {
        if (_values[index] != nullptr && _values[index]->Id() == relatedRowId) {
            result.push_back(&Table().GetRow(static_cast<int>(index)));
        }
    }
    return result;
}

}  // namespace Engine
