#pragma once

#include "engine/ConfigTables/ConfigId.h"

namespace Engine {

class ConfigTable;

// Base of every row object: the row's id, its table and its 0-based position in table
// order. Rows are made by the store through the table's row factory and owned by it.
class ConfigRow {
public:
    ConfigRow(const ConfigTable& table, ConfigId id) : _table(&table), _id(id) {}
    virtual ~ConfigRow() = default;
    ConfigRow(const ConfigRow&) = delete;
    ConfigRow& operator=(const ConfigRow&) = delete;

    ConfigId Id() const { return _id; }
    const ConfigTable& Table() const { return *_table; }
    // -1 until the row is added to its table.
    int Index() const { return _index; }

private:
    friend class ConfigTable;

    const ConfigTable* _table;
    ConfigId _id;
    int _index = -1;
};

}  // namespace Engine
