#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ConfigTables/ConfigId.h"
#include "engine/ConfigTables/ConfigTable.h"
#include "engine/ConfigTables/ConfigTableSchema.h"

namespace Engine {

// A loaded configuration database: its tables in file order.
//
// File format (JSON):
//   { "tables": [ { "name": "LevelConfig", "id": "<32 hex digits>",
//       "fields": [ { "name": "name", "id": "<hex>", "kind": "name" },
//                   { "name": "Environment", "id": "<hex>", "kind": "relation", "table": "EnvironmentConfig"
//                   } ],
//       "rows": [ { "id": "<hex, optional>", "name": "level_001", "Environment": "env_sky" } ] } ] }
// Kinds: name, string, float, bool, vector2 ({"x","y"} or [x, y]), curve (an array of keys,
// each {"time","value","inTangent","outTangent"} or [time, value, in, out], tangents
// optional), relation (the related row's name, or null for none). Every row gives a value
// for every field. A row without an id gets one derived from its table's id and index.
//
// Loading checks the file against the schemas code expects: every schema table must be
// present with the schema's id, and every schema field with its id, kind and related
// table. Anything else wrong (bad JSON, duplicate ids or names, a value of the wrong
// type, a relation to a missing row) refuses the database as well; the exception names
// the file, the table, the field and the row concerned.
class ConfigDatabase {
public:
    // Raise ConfigTableException when the content is refused.
    static std::unique_ptr<ConfigDatabase> Parse(std::string_view text, std::string_view fileName,
                                                 const std::vector<ConfigTableSchema>& schemas);
    static std::unique_ptr<ConfigDatabase> LoadFile(const std::string& path,
                                                    const std::vector<ConfigTableSchema>& schemas);

    explicit ConfigDatabase(std::string sourceFile) : _sourceFile(std::move(sourceFile)) {}
    ~ConfigDatabase();
    ConfigDatabase(const ConfigDatabase&) = delete;
    ConfigDatabase& operator=(const ConfigDatabase&) = delete;

    const std::string& SourceFile() const { return _sourceFile; }
    const std::vector<std::unique_ptr<ConfigTable>>& Tables() const { return _tables; }
    // nullptr when absent; logs nothing.
    const ConfigTable* FindTable(ConfigId id) const;
    const ConfigTable* FindTable(std::string_view name) const;

    ConfigTable& AddTable(std::unique_ptr<ConfigTable> table);
    // Raises the unload notifications of every table and field, once.
    void Unload();

private:
    std::string _sourceFile;
    std::vector<std::unique_ptr<ConfigTable>> _tables;
};

}  // namespace Engine
