#pragma once

#include <string>

#include "engine/ConfigTables/ConfigFieldKind.h"
#include "engine/ConfigTables/ConfigId.h"
#include "engine/ConfigTables/ConfigUnloadSignal.h"

namespace Engine {

class ConfigTable;

// One column of a configuration table: its id, name and kind, and the table it belongs
// to. The values live in the kind's subclass (ConfigValueField<T>, ConfigRelationField).
class ConfigField {
public:
    virtual ~ConfigField() = default;
    ConfigField(const ConfigField&) = delete;
    ConfigField& operator=(const ConfigField&) = delete;

    ConfigId Id() const { return _id; }
    const std::string& Name() const { return _name; }
    ConfigFieldKind Kind() const { return _kind; }
    const ConfigTable& Table() const { return _table; }

    // Raised when the store unloads the database this field belongs to.
    ConfigUnloadSignal& OnUnload() const { return _onUnload; }

protected:
    ConfigField(const ConfigTable& table, ConfigId id, std::string name, ConfigFieldKind kind)
        : _table(table), _id(id), _name(std::move(name)), _kind(kind) {}

    // Raises ConfigTableException when index is not a row of the table.
    void CheckIndex(int index, int count) const;

private:
    const ConfigTable& _table;
    ConfigId _id;
    std::string _name;
    ConfigFieldKind _kind;
    mutable ConfigUnloadSignal _onUnload;
};

}  // namespace Engine
