/*
 * Stores a table's rows and fields and answers lookups by id, index, name or predicate. AddRow
 * fills the ordered list and the id map together, while AddField picks out the field that name
 * lookups read. Names are held in that field and not in the row, so a row's index is what links it
 * to its name, and names must be appended in row order. Unload tells listeners to let go of what
 * they cached but removes nothing itself.
 */
#include "engine/ConfigTables/ConfigTable.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Core/Console.h"

namespace Engine {

ConfigTable::ConfigTable(ConfigId id, std::string name, std::string sourceFile)
    : _id(id), _name(std::move(name)), _sourceFile(std::move(sourceFile)) {}

const ConfigRow* ConfigTable::GetRow(ConfigId id) const {
    const auto found = _rowsById.find(id);
    return found == _rowsById.end() ? nullptr : found->second;
}

// Unlike the id and name lookups, a miss here throws, because the result is a reference.
const ConfigRow& ConfigTable::GetRow(int index) const {
    if (index < 0 || index >= RowCount()) {
        throw ConfigTableException(
            fmt::format("Row index {} is outside table '{}' ({} rows)", index, _name, RowCount()));
    }
    return *_rows[static_cast<std::size_t>(index)];
}

const ConfigRow* ConfigTable::GetRow(std::string_view name) const {
    if (_nameField == nullptr) {
        return nullptr;
    }
    // A linear scan in table order, so the first match wins; the id lookup avoids this cost.
    for (int index = 0; index < RowCount(); ++index) {
        if (_nameField->Value(index) == name) {
            return _rows[static_cast<std::size_t>(index)].get();
        }
    }
    return nullptr;
}

const std::string& ConfigTable::RowName(const ConfigRow& row) const {
    // Static so that the returned reference stays valid after the call.
    static const std::string kNoName;
    // A row from another table must be turned away, since its index would pick an unrelated name
    // here.
    if (_nameField == nullptr || &row.Table() != this || row.Index() < 0) {
        return kNoName;
    }
    return _nameField->Value(row.Index());
}

const ConfigRow* ConfigTable::FindRow(const Predicate& predicate) const {
    for (const auto& row : _rows) {
        // An empty predicate accepts every row, so the first row is returned.
        if (!predicate || predicate(*row)) {
            return row.get();
        }
    }
    return nullptr;
}

std::vector<const ConfigRow*> ConfigTable::FindRows(const Predicate& predicate,
                                                    const Comparison& sort) const {
    std::vector<const ConfigRow*> result;
    for (const auto& row : _rows) {
        if (!predicate || predicate(*row)) {
            result.push_back(row.get());
        }
    }
    if (sort) {
        // Stable, so rows that compare equal stay in table order; sort must act as a strict "comes
        // before" test.
        std::stable_sort(result.begin(), result.end(),
                         [&sort](const ConfigRow* a, const ConfigRow* b) { return sort(*a, *b); });
    }
    return result;
}

void ConfigTable::ForEachRow(const Action& action, const Predicate& predicate, const Comparison& sort) const {
    if (!action) {
        return;
    }
    // Matches are collected and sorted first, so the predicate has run on every row before the
    // first action.
    for (const ConfigRow* row : FindRows(predicate, sort)) {
        action(*row);
    }
}

const ConfigField* ConfigTable::FindField(ConfigId id) const {
    for (const auto& field : _fields) {
        if (field->Id() == id) {
            return field.get();
        }
    }
    // A miss by id is logged, whereas FieldByName stays silent.
    Console::Error(
        fmt::format("Config table '{}' ({}) has no field with id {}", _name, _sourceFile, id.ToString()));
    return nullptr;
}

const ConfigField* ConfigTable::FieldByName(std::string_view name) const {
    for (const auto& field : _fields) {
        if (field->Name() == name) {
            return field.get();
        }
    }
    return nullptr;
}

ConfigField& ConfigTable::AddField(std::unique_ptr<ConfigField> field) {
    // Taken before the move below empties the pointer; the field object itself stays where it is.
    ConfigField& added = *field;
    // The first name field is kept, and later ones do not replace it.
    if (_nameField == nullptr && added.Kind() == ConfigFieldKind::Name) {
        _nameField = dynamic_cast<const ConfigValueField<std::string>*>(&added);
    }
    _fields.push_back(std::move(field));
    return added;
}

void ConfigTable::AddRow(std::unique_ptr<ConfigRow> row) {
    // Set before the row is stored: with three rows present, the new one gets index 3.
    row->_index = RowCount();
    _rowsById.emplace(row->Id(), row.get());
    _rows.push_back(std::move(row));
}

void ConfigTable::Unload() {
    if (_unloaded) {
        return;
    }
    // Set before raising, so a listener that calls Unload again returns at once instead of
    // recursing.
    _unloaded = true;
    _onUnload.Raise();
    for (const auto& field : _fields) {
        field->OnUnload().Raise();
    }
}

void ConfigTable::ThrowKindMismatch(const ConfigField& field, ConfigFieldKind expected) const {
    throw ConfigTableException(fmt::format("Field '{}' of config table '{}' is a {} field, not a {} field",
                                           field.Name(), _name, ToString(field.Kind()), ToString(expected)));
}

}  // namespace Engine
