#pragma once

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ConfigTables/ConfigFieldKind.h"
#include "engine/ConfigTables/ConfigFieldSchema.h"
#include "engine/ConfigTables/ConfigId.h"
#include "engine/ConfigTables/ConfigRelationField.h"
#include "engine/ConfigTables/ConfigRow.h"
#include "engine/ConfigTables/ConfigStore.h"
#include "engine/ConfigTables/ConfigTable.h"
#include "engine/ConfigTables/ConfigTableException.h"
#include "engine/ConfigTables/ConfigTableSchema.h"
#include "engine/ConfigTables/ConfigValueField.h"
#include "game/Scripts/Config/ConfigFieldCache.h"
#include "game/Scripts/Config/ConfigRowFactory.h"

namespace ConfigTables {

// The shared part of every row accessor: a row of TRow's table, the static members that
// reach that table and its fields in the loaded database, and the row name every table
// has. TRow names its table with TableName and TableId, and its name field with
// NameFieldId.
//
// The table is looked up in the store on first use and cached until the store unloads
// it; a failed lookup (logged by the store) is not cached. Row lookups by name and
// filter are linear scans in table order that stop at the first match.
template <class TRow>
class ConfigRowAccessor : public Engine::ConfigRow {
public:
    using Filter = std::function<bool(const TRow&)>;
    // Strict "less than"; sorting is stable.
    using Sort = std::function<bool(const TRow&, const TRow&)>;
    using Action = std::function<void(const TRow&)>;
    using Factory = ConfigRowFactory<TRow>;

    explicit ConfigRowAccessor(const Engine::ConfigTable& table)
        : Engine::ConfigRow(table, Engine::ConfigId()) {}
    ConfigRowAccessor(const Engine::ConfigTable& table, Engine::ConfigId id) : Engine::ConfigRow(table, id) {}

    // The table in the loaded database, or nullptr (logged) when there is none.
    static const Engine::ConfigTable* MetaDefault() {
        if (_metaDefault != nullptr) {
            return _metaDefault;
        }
        _metaDefault = Engine::ConfigStore::FindTable(TRow::TableId);
        if (_metaDefault != nullptr) {
            _metaDefault->OnUnload().Add([] { _metaDefault = nullptr; });
        }
        return _metaDefault;
    }

    static const Engine::ConfigValueField<std::string>* _name() {
        return ValueField<std::string, TRow::NameFieldId, Engine::ConfigFieldKind::Name>();
    }
    const std::string& name() const { return ValueOf(_name()); }

    static int CountEntities() {
        const Engine::ConfigTable* table = MetaDefault();
        return table == nullptr ? 0 : table->RowCount();
    }

    // nullptr when no row has the id.
    static const TRow* GetEntity(Engine::ConfigId id) {
        const Engine::ConfigTable* table = MetaDefault();
        return table == nullptr ? nullptr : Typed(table->GetRow(id));
    }
    // Raises Engine::ConfigTableException for an index outside 0 .. CountEntities() - 1.
    static const TRow& GetEntity(int index) {
        const Engine::ConfigTable* table = MetaDefault();
        if (table == nullptr) {
            throw Engine::ConfigTableException(fmt::format(
                "Row index {} of config table '{}': the table is not loaded", index, TRow::TableName));
        }
        const TRow* row = Typed(&table->GetRow(index));
        if (row == nullptr) {
            throw Engine::ConfigTableException(
                fmt::format("Config table '{}' was not loaded with its typed rows", TRow::TableName));
        }
        return *row;
    }
    // The first row with that name (ordinal comparison), or nullptr.
    static const TRow* GetEntity(std::string_view name) {
        const Engine::ConfigTable* table = MetaDefault();
        return table == nullptr ? nullptr : Typed(table->GetRow(name));
    }
    static const TRow* GetEntity(const char* name) { return GetEntity(std::string_view(name)); }

    // The first row in table order the filter accepts; row 0 without a filter; nullptr
    // when none qualifies or the table is empty.
    static const TRow* FindEntity(const Filter& filter = {}) {
        const Engine::ConfigTable* table = MetaDefault();
        return table == nullptr ? nullptr : Typed(table->FindRow(RowPredicate(filter)));
    }

    // The accepted rows, in table order or by sort; appended to result when given.
    static std::vector<const TRow*> FindEntities(const Filter& filter = {},
                                                 std::vector<const TRow*>* result = nullptr,
                                                 const Sort& sort = {}) {
        std::vector<const TRow*> found;
        ForEachEntity([&found](const TRow& row) { found.push_back(&row); }, filter, sort);
        if (result != nullptr) {
            result->insert(result->end(), found.begin(), found.end());
            return *result;
        }
        return found;
    }

    // Calls action for every accepted row (every row without a filter), in table order or
    // in the order of sort.
    static void ForEachEntity(const Action& action, const Filter& filter = {}, const Sort& sort = {}) {
        const Engine::ConfigTable* table = MetaDefault();
        if (table == nullptr || !action) {
            return;
        }
        Engine::ConfigTable::Comparison rowSort;
        if (sort) {
            rowSort = [&sort](const Engine::ConfigRow& a, const Engine::ConfigRow& b) {
                return sort(*Typed(&a), *Typed(&b));
            };
        }
        table->ForEachRow([&action](const Engine::ConfigRow& row) { action(*Typed(&row)); },
                          RowPredicate(filter, true), rowSort);
    }

protected:
    // One of TRow's field objects, cached per field (see ConfigFieldCache); nullptr while
    // the table or the field is not loaded.
    template <class TValue, Engine::ConfigId FieldId, Engine::ConfigFieldKind Kind>
    static const Engine::ConfigValueField<TValue>* ValueField() {
        static ConfigFieldCache<Engine::ConfigValueField<TValue>> cache;
        return cache.Get(MetaDefault(), FieldId, Kind);
    }
    template <Engine::ConfigId FieldId>
    static const Engine::ConfigRelationField* RelationField() {
        static ConfigFieldCache<Engine::ConfigRelationField> cache;
        return cache.Get(MetaDefault(), FieldId, Engine::ConfigFieldKind::Relation);
    }

    // TRow's table schema: the name field first, then fields, with TRow's row factory.
    static Engine::ConfigTableSchema SchemaOf(std::vector<Engine::ConfigFieldSchema> fields) {
        Engine::ConfigFieldSchema nameField{"name", TRow::NameFieldId, Engine::ConfigFieldKind::Name, {}};
        fields.insert(fields.begin(), std::move(nameField));
        return {TRow::TableName, TRow::TableId, std::move(fields), std::make_shared<Factory>()};
    }

    // This row's value of a field; the kind's empty value when the field is not loaded
    // (the store has logged why).
    template <class T>
    const T& ValueOf(const Engine::ConfigValueField<T>* field) const {
        static const T kEmpty{};
        return field == nullptr ? kEmpty : field->Value(Index());
    }
    template <class TRelated>
    const TRelated* RelatedOf(const Engine::ConfigRelationField* field) const {
        return field == nullptr ? nullptr : dynamic_cast<const TRelated*>(field->Value(Index()));
    }

private:
    static const TRow* Typed(const Engine::ConfigRow* row) { return dynamic_cast<const TRow*>(row); }

    // Rows that are not of TRow (a table loaded without its schema) are never accepted.
    static Engine::ConfigTable::Predicate RowPredicate(const Filter& filter, bool alwaysCheckType = false) {
        if (!filter && !alwaysCheckType) {
            return {};
        }
        return [filter](const Engine::ConfigRow& row) {
            const TRow* typed = Typed(&row);
            return typed != nullptr && (!filter || filter(*typed));
        };
    }

    static inline const Engine::ConfigTable* _metaDefault = nullptr;
};

}  // namespace ConfigTables
