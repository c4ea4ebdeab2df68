#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ConfigTables/ConfigDatabase.h"
#include "engine/ConfigTables/ConfigId.h"
#include "engine/ConfigTables/ConfigTable.h"
#include "engine/ConfigTables/ConfigTableSchema.h"

namespace Engine {

// The process-wide configuration table store: holds the one loaded database and hands out
// its tables. Loading a new database unloads the old one first, which raises the unload
// notifications that drop what readers cached.
class ConfigStore {
public:
    // Loads the file, checked against the schemas. A refused file is logged with the
    // reason (naming file, table and field) and leaves the loaded database as it was.
    static bool Load(const std::string& path, const std::vector<ConfigTableSchema>& schemas);
    static bool LoadText(std::string_view text, std::string_view fileName,
                         const std::vector<ConfigTableSchema>& schemas);
    // Replaces the loaded database (nullptr unloads).
    static void Install(std::unique_ptr<ConfigDatabase> database);
    static void Unload();

    static bool IsLoaded();
    // nullptr when nothing is loaded.
    static const ConfigDatabase* Database();
    // Logs an error and returns nullptr when the loaded database has no such table.
    static const ConfigTable* FindTable(ConfigId id);

    // The default database file: content/config/database.json below the content folder
    // (the ZELVANE_CONTENT environment variable, else the source tree's content/).
    static std::string DefaultDatabasePath();
};

}  // namespace Engine
