#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ConfigTables/ConfigField.h"
#include "engine/ConfigTables/ConfigId.h"
#include "engine/ConfigTables/ConfigRow.h"
#include "engine/ConfigTables/ConfigTableException.h"
#include "engine/ConfigTables/ConfigUnloadSignal.h"
#include "engine/ConfigTables/ConfigValueField.h"

namespace Engine {

// One table of the configuration database: fields by id and rows in table order, found
// by id, index, name or predicate. Read-only once loaded; owned by its database.
class ConfigTable {
public:
    using Predicate = std::function<bool(const ConfigRow&)>;
    // Strict "less than", for stable sorting.
    using Comparison = std::function<bool(const ConfigRow&, const ConfigRow&)>;
    using Action = std::function<void(const ConfigRow&)>;

    ConfigTable(ConfigId id, std::string name, std::string sourceFile);
    ConfigTable(const ConfigTable&) = delete;
    ConfigTable& operator=(const ConfigTable&) = delete;

    ConfigId Id() const { return _id; }
    const std::string& Name() const { return _name; }
    // The database file the table was loaded from.
    const std::string& SourceFile() const { return _sourceFile; }

    int RowCount() const { return static_cast<int>(_rows.size()); }
    // nullptr when no row has the id.
    const ConfigRow* GetRow(ConfigId id) const;
    // Raises ConfigTableException for an index outside 0 .. RowCount() - 1.
    const ConfigRow& GetRow(int index) const;
    // The first row in table order with that name (ordinal comparison), or nullptr.
    const ConfigRow* GetRow(std::string_view name) const;
    // The row's name; empty when the table has no name field.
    const std::string& RowName(const ConfigRow& row) const;

    // The first row in table order the predicate accepts (row 0 without a predicate), or
    // nullptr when none does or the table is empty.
    const ConfigRow* FindRow(const Predicate& predicate = {}) const;
    // Every accepted row, in table order or stably sorted by sort.
    std::vector<const ConfigRow*> FindRows(const Predicate& predicate = {},
                                           const Comparison& sort = {}) const;
    void ForEachRow(const Action& action, const Predicate& predicate = {}, const Comparison& sort = {}) const;

    const std::vector<std::unique_ptr<ConfigField>>& Fields() const { return _fields; }
    // Logs an error naming the table and returns nullptr when it has no field with the id.
    const ConfigField* FindField(ConfigId id) const;
    // As above, of the given kind; a field of another kind raises ConfigTableException.
    template <class TField>
    const TField* FindField(ConfigId id, ConfigFieldKind kind) const {
        const ConfigField* field = FindField(id);
        if (field == nullptr) {
            return nullptr;
        }
        const auto* typed = dynamic_cast<const TField*>(field);
        if (field->Kind() != kind || typed == nullptr) {
            ThrowKindMismatch(*field, kind);
        }
        return typed;
    }
    // nullptr when the table has no field of that name; logs nothing.
    const ConfigField* FieldByName(std::string_view name) const;

    // Raised when the store unloads the table's database.
    ConfigUnloadSignal& OnUnload() const { return _onUnload; }

    // Loading only. The first field of kind Name becomes the row-name field.
    ConfigField& AddField(std::unique_ptr<ConfigField> field);
    void AddRow(std::unique_ptr<ConfigRow> row);
    // Raises the unload notifications of the table and then of its fields, once.
    void Unload();

private:
    [[noreturn]] void ThrowKindMismatch(const ConfigField& field, ConfigFieldKind expected) const;

    ConfigId _id;
    std::string _name;
    std::string _sourceFile;
    std::vector<std::unique_ptr<ConfigField>> _fields;
    std::vector<std::unique_ptr<ConfigRow>> _rows;
    std::unordered_map<ConfigId, const ConfigRow*> _rowsById;
    const ConfigValueField<std::string>* _nameField = nullptr;
    bool _unloaded = false;
    mutable ConfigUnloadSignal _onUnload;
};

}  // namespace Engine
