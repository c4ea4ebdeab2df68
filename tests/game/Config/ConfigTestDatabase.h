/*
 * Turns a handful of sparse rows into a complete config database for tests and keeps it loaded for
 * the lifetime of an object. Build walks the schemas of the code, so names, ids and kinds match by
 * construction, and Scope feeds the resulting text through the same LoadText call that takes any
 * other database text. The store is global: a second Scope replaces the rows of the first, and
 * whichever ends first empties the store for both.
 */
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/ConfigTables/ConfigStore.h"
#include "game/Scripts/Config/ConfigSchemas.h"

namespace ConfigTestDatabase {

// A database of the game's 13 tables with the code's ids and kinds, holding the given
// rows; fields a row leaves out get the kind's empty value (relations: none).
inline nlohmann::json Build(const std::map<std::string, std::vector<nlohmann::json>>& rows) {
    using nlohmann::json;
    json tables = json::array();
    for (const auto& schema : ConfigTables::ConfigSchemas::All()) {
        json fields = json::array();
        for (const auto& field : schema.fields) {
            json entry = {
                {"name", field.name}, {"id", field.id.ToString()}, {"kind", Engine::ToString(field.kind)}};
            if (field.kind == Engine::ConfigFieldKind::Relation) {
                // Every relation field is given this same target, whatever its name.
                entry["table"] = "EnvironmentConfig";
            }
            fields.push_back(entry);
        }
        json tableRows = json::array();
        const auto given = rows.find(schema.name);
        // A table that is not in the map still gets its entry, with zero rows.
        for (const json& row : given == rows.end() ? std::vector<json>{} : given->second) {
            json full = row;
            for (const auto& field : schema.fields) {
                // A key that is present counts as given even when its value is null, so an
                // explicit null is kept.
                if (full.contains(field.name)) {
                    continue;
                }
                switch (field.kind) {
                    case Engine::ConfigFieldKind::Float:
                        full[field.name] = 0;
                        break;
                    case Engine::ConfigFieldKind::Bool:
                        full[field.name] = false;
                        break;
                    case Engine::ConfigFieldKind::Vector2:
                        full[field.name] = {0, 0};
                        break;
                    case Engine::ConfigFieldKind::Curve:
                        full[field.name] = json::array();
                        break;
                    case Engine::ConfigFieldKind::Relation:
                        full[field.name] = nullptr;
                        break;
                    // The remaining kinds get an empty string, and so does a name the row left
                    // out.
                    default:
                        full[field.name] = "";
                }
            }
            tableRows.push_back(full);
        }
        tables.push_back(
            {{"name", schema.name}, {"id", schema.id.ToString()}, {"fields", fields}, {"rows", tableRows}});
    }
    return {{"tables", tables}};
}

// Loads the rows into the store for one test and unloads them after it.
class Scope {
public:
    // A failed load does not throw here; tests that depend on the rows check loaded first.
    explicit Scope(const std::map<std::string, std::vector<nlohmann::json>>& rows) {
        loaded = Engine::ConfigStore::LoadText(Build(rows).dump(), "test-database.json",
                                               ConfigTables::ConfigSchemas::All());
    }
    ~Scope() { Engine::ConfigStore::Unload(); }
    // A copy would unload the store when it died, while the first scope was still in use.
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    bool loaded = false;
};

}  // namespace ConfigTestDatabase
