#pragma once

#include <vector>

#include "engine/ConfigTables/ConfigField.h"

namespace Engine {

class ConfigRow;

// A single relation: per row, one row of the related table or none.
class ConfigRelationField final : public ConfigField {
public:
    ConfigRelationField(const ConfigTable& table, ConfigId id, std::string name, ConfigId relatedTableId)
        : ConfigField(table, id, std::move(name), ConfigFieldKind::Relation),
          _relatedTableId(relatedTableId) {}

    ConfigId RelatedTableId() const { return _relatedTableId; }

    // The related row at the row index, or nullptr when the relation is empty; raises
    // ConfigTableException outside the table.
    const ConfigRow* Value(int index) const {
        CheckIndex(index, static_cast<int>(_values.size()));
        return _values[static_cast<std::size_t>(index)];
    }
    int Count() const { return static_cast<int>(_values.size()); }

    // The rows of this field's table whose relation points to the row with relatedRowId,
    // in table order.
    std::vector<const ConfigRow*> RowsRelatingTo(ConfigId relatedRowId) const;

    // Loading only: the related row of the next row (nullptr for none).
    void Append(const ConfigRow* related) { _values.push_back(related); }

private:
    ConfigId _relatedTableId;
    std::vector<const ConfigRow*> _values;
};

}  // namespace Engine
