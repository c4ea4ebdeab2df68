/*
 * Keeps one database for the whole process and sends every replacement, including unloading,
 * through Install. Load and LoadText finish building the new database before Install touches the
 * old one, so a refusal changes nothing. The database owns the tables handed out, so pointers to
 * them must not be kept past the next Install.
 */
#include "engine/ConfigTables/ConfigStore.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/ConfigTables/ConfigTableException.h"
#include "engine/Core/Console.h"

namespace Engine {

namespace {

// Returns a reference to the pointer itself, so Install can replace it.
std::unique_ptr<ConfigDatabase>& Loaded() {
    static std::unique_ptr<ConfigDatabase> database;
    return database;
}

}  // namespace

bool ConfigStore::Load(const std::string& path, const std::vector<ConfigTableSchema>& schemas) {
    // Only ConfigTableException becomes a false result; other exceptions reach the caller.
    try {
        Install(ConfigDatabase::LoadFile(path, schemas));
        return true;
    } catch (const ConfigTableException& error) {
        Console::Error(error.what());
        return false;
    }
}

bool ConfigStore::LoadText(std::string_view text, std::string_view fileName,
                           const std::vector<ConfigTableSchema>& schemas) {
    try {
        Install(ConfigDatabase::Parse(text, fileName, schemas));
        return true;
    } catch (const ConfigTableException& error) {
        Console::Error(error.what());
        return false;
    }
}

void ConfigStore::Install(std::unique_ptr<ConfigDatabase> database) {
    // Unload before the swap so readers' caches are dropped while the old objects live.
    if (Loaded()) {
        Loaded()->Unload();
    }
    // Destroys the previous database, if there was one.
    Loaded() = std::move(database);
}

void ConfigStore::Unload() {
    Install(nullptr);
}

bool ConfigStore::IsLoaded() {
    return Loaded() != nullptr;
}

const ConfigDatabase* ConfigStore::Database() {
    return Loaded().get();
}

const ConfigTable* ConfigStore::FindTable(ConfigId id) {
    // Having no database and lacking the table both give nullptr; the message tells them apart.
    const ConfigTable* table = Loaded() ? Loaded()->FindTable(id) : nullptr;
    if (table == nullptr) {
        Console::Error(fmt::format("Config table {} not found{}", id.ToString(),
                                   Loaded() ? fmt::format(" in '{}'", Loaded()->SourceFile())
                                            : std::string(": no config database is loaded")));
    }
    return table;
}

std::string ConfigStore::DefaultDatabasePath() {
    const char* content = std::getenv("ZELVANE_CONTENT");
    // An empty variable counts as unset; otherwise the path would start at "/config".
    const std::string root = content != nullptr && *content != '\0' ? content : ZELVANE_SOURCE_DIR "/content";
    return root + "/config/database.json";
}

}  // namespace Engine
