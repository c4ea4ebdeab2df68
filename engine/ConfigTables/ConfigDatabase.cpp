/*
 * Builds a database of typed tables from JSON text, in passes that rely on the ones before. Parse
 * collects the table names, creates the tables and reads their field declarations, checks them
 * against the schemas the code expects, fills fields and rows, and last links relations between
 * rows. This order lets a relation name a table or row that comes later in the file. A Where
 * travels along to tell in an error where the problem sits; the first problem throws, and the
 * half-built database is destroyed.
 */
#include "engine/ConfigTables/ConfigDatabase.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "engine/ConfigTables/ConfigRelationField.h"
#include "engine/ConfigTables/ConfigTableException.h"
#include "engine/ConfigTables/ConfigValueField.h"
#include "engine/Math/Vector2.h"
#include "engine/Motion/AnimationCurve.h"
#include "engine/Serialization/JsonText.h"

namespace Engine {

namespace {

class PlainRowFactory final : public IConfigRowFactory {
public:
    std::unique_ptr<ConfigRow> NewEntity(const ConfigTable& table) const override {
        return std::make_unique<ConfigRow>(table, ConfigId());
    }
    std::unique_ptr<ConfigRow> NewEntity(const ConfigTable& table, ConfigId id) const override {
        return std::make_unique<ConfigRow>(table, id);
    }
};

// Scrambles a number so that neighbouring inputs give unrelated results. Each step can be undone,
// so two different inputs never give the same output, which keeps the row ids that ReadRows
// derives within a table apart.
std::uint64_t SplitMix(std::uint64_t value) {
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

// Builds the messages that name where in the file a problem sits.
struct Where {
    std::string_view file;
    std::string table;
    std::string field;
    std::string row;

    // Adds only the parts that are set, so callers clear or fill table, row and field as they move
    // on; a stale one would blame the wrong place. With table 'Units' and field 'speed' set and
    // the row empty, the text is: Config database 'a.json', table 'Units', field 'speed': expected
    // a number. It does not return, so callers need no return value after it.
    [[noreturn]] void Fail(std::string_view problem) const {
        // Names come from the file: quoted short.
        std::string place = fmt::format("Config database '{}'", file);
        if (!table.empty()) {
            place += fmt::format(", table '{}'", JsonText::Shorten(table));
        }
        if (!row.empty()) {
            place += fmt::format(", row '{}'", JsonText::Shorten(row));
        }
        if (!field.empty()) {
            place += fmt::format(", field '{}'", JsonText::Shorten(field));
        }
        throw ConfigTableException(fmt::format("{}: {}", place, problem));
    }
};

// The reference points into the object and lasts only as long as it does. A member that is null
// still counts as present.
const Json& Member(const Json& object, const char* key, const Where& where) {
    const auto found = object.find(key);
    if (found == object.end()) {
        where.Fail(fmt::format("missing \"{}\"", key));
    }
    return *found;
}

std::string StringMember(const Json& object, const char* key, const Where& where) {
    const Json& value = Member(object, key, where);
    if (!value.is_string()) {
        where.Fail(fmt::format("\"{}\" must be a string", key));
    }
    return value.get<std::string>();
}

ConfigId IdOf(const Json& text, const Where& where) {
    if (!text.is_string()) {
        where.Fail("an id must be a string of 32 hexadecimal digits");
    }
    const auto id = ConfigId::Parse(text.get_ref<const std::string&>());
    if (!id) {
        where.Fail(fmt::format("{} is not an id of 32 hexadecimal digits", JsonText::Excerpt(text)));
    }
    return *id;
}

float FloatOf(const Json& value, const Where& where) {
    if (!value.is_number()) {
        where.Fail("expected a number");
    }
    const double wide = value.get<double>();
    // Written as a negated <= so that NaN fails too, as comparing it gives false. 1e39 is refused
    // because a float cannot hold it.
    if (!(std::abs(wide) <= std::numeric_limits<float>::max())) {
        where.Fail(fmt::format("expected a number in the float range, found {}", JsonText::Excerpt(value)));
    }
    return static_cast<float>(wide);
}

// Takes either spelling: [1, 2] and {"x": 1, "y": 2} both give (1, 2). An array of another length
// fails, and so does an object without x or y; other members of the object are ignored.
Vector2 Vector2Of(const Json& value, const Where& where) {
    if (value.is_array() && value.size() == 2) {
        return {FloatOf(value[0], where), FloatOf(value[1], where)};
    }
    if (value.is_object()) {
        return {FloatOf(Member(value, "x", where), where), FloatOf(Member(value, "y", where), where)};
    }
    where.Fail("expected a 2-vector ({\"x\", \"y\"} or [x, y])");
}

Keyframe KeyOf(const Json& value, const Where& where) {
    // Three entries are refused, since in this form a key has both tangents or none. [0, 1, 0.5,
    // 2] gives time 0, value 1, in tangent 0.5 and out tangent 2; with two entries the tangents
    // keep what the Keyframe constructor sets.
    if (value.is_array() && (value.size() == 2 || value.size() == 4)) {
        Keyframe key(FloatOf(value[0], where), FloatOf(value[1], where));
        if (value.size() == 4) {
            key.inTangent = FloatOf(value[2], where);
            key.outTangent = FloatOf(value[3], where);
        }
        return key;
    }
    if (value.is_object()) {
        Keyframe key(FloatOf(Member(value, "time", where), where),
                     FloatOf(Member(value, "value", where), where));
        if (value.contains("inTangent")) {
            key.inTangent = FloatOf(value["inTangent"], where);
        }
        if (value.contains("outTangent")) {
            key.outTangent = FloatOf(value["outTangent"], where);
        }
        return key;
    }
    where.Fail("expected a curve key ({\"time\", \"value\", ...} or [time, value, in, out])");
}

// Accepts the array of keys itself or an object that holds it under "keys". Keys go to the curve
// in file order, and an empty array gives a curve built from no keys.
AnimationCurve CurveOf(const Json& value, const Where& where) {
    const Json* keys = &value;
    if (value.is_object()) {
        keys = &Member(value, "keys", where);
    }
    if (!keys->is_array()) {
        where.Fail("expected a curve (an array of keys)");
    }
    std::vector<Keyframe> result;
    for (const Json& key : *keys) {
        result.push_back(KeyOf(key, where));
    }
    return AnimationCurve(std::move(result));
}

// One field as the file declares it.
struct FileField {
    std::string name;
    ConfigId id;
    ConfigFieldKind kind = ConfigFieldKind::String;
    std::string relatedTable;  // relations only
    // Null until Parse adds the field to its table, which then owns it.
    ConfigField* field = nullptr;
};

// One table as the file declares it, while the database is built.
struct FileTable {
    // Points into the parsed document, so a FileTable must not outlive the root in Parse.
    const Json* json = nullptr;
    ConfigTable* table = nullptr;
    std::vector<FileField> fields;
};

// Makes sure that code written against the schema finds what it expects: the same table id, and
// for each expected field the same name, id, kind and related table. Fields the schema does not
// name are accepted. Call it once all tables are declared, because relations are compared by the
// id of the table they point to. Where is taken by value, so changes to it stay inside.
void CheckAgainstSchema(const FileTable& fileTable, const ConfigTableSchema& schema,
                        const std::unordered_map<std::string, FileTable>& tablesByName, Where where) {
    if (fileTable.table->Id() != schema.id) {
        where.Fail(fmt::format("table id is {}, the code expects {}", fileTable.table->Id().ToString(),
                               schema.id.ToString()));
    }
    for (const ConfigFieldSchema& expected : schema.fields) {
        where.field = expected.name;
        const FileField* found = nullptr;
        for (const FileField& field : fileTable.fields) {
            if (field.name == expected.name) {
                found = &field;
            }
        }
        if (found == nullptr) {
            where.Fail("the field is missing");
        }
        if (found->id != expected.id) {
            where.Fail(fmt::format("field id is {}, the code expects {}", found->id.ToString(),
                                   expected.id.ToString()));
        }
        if (found->kind != expected.kind) {
            where.Fail(fmt::format("the field is a {} field, the code expects a {} field",
                                   ToString(found->kind), ToString(expected.kind)));
        }
        if (expected.kind == ConfigFieldKind::Relation) {
            const ConfigId relatedId = tablesByName.at(found->relatedTable).table->Id();
            if (relatedId != expected.relatedTableId) {
                where.Fail(fmt::format("the relation points to table '{}' ({}), the code expects table {}",
                                       found->relatedTable, relatedId.ToString(),
                                       expected.relatedTableId.ToString()));
            }
        }
    }
}

// Reads the declarations of one table without creating the fields. It needs the names of all
// tables in the file, so that a relation may point to one declared further down or to its own
// table. Names and ids must be unique within the table.
std::vector<FileField> ReadFields(const Json& table, const std::unordered_set<std::string>& tableNames,
                                  Where where) {
    const Json& fields = Member(table, "fields", where);
    if (!fields.is_array()) {
        where.Fail("\"fields\" must be an array");
    }
    std::vector<FileField> result;
    std::unordered_set<std::string> names;
    std::unordered_set<ConfigId> ids;
    bool hasName = false;
    for (const Json& field : fields) {
        where.field.clear();
        if (!field.is_object()) {
            where.Fail("a field must be an object");
        }
        FileField read;
        read.name = StringMember(field, "name", where);
        where.field = read.name;
        read.id = IdOf(Member(field, "id", where), where);
        const std::string kindText = StringMember(field, "kind", where);
        const auto kind = ParseConfigFieldKind(kindText);
        if (!kind) {
            where.Fail(fmt::format("unknown kind '{}'", kindText));
        }
        read.kind = *kind;
        if (read.kind == ConfigFieldKind::Name) {
            // Together with the branch below and the check after the loop, this leaves one field
            // called "name", and it is the one of kind Name. A second Name field, a Name field
            // called otherwise and a "name" field of another kind all fail.
            if (hasName || read.name != "name") {
                where.Fail("a table has exactly one row-name field, called \"name\"");
            }
            hasName = true;
        } else if (read.name == "name") {
            where.Fail("the field \"name\" must be of kind name");
        }
        if (read.kind == ConfigFieldKind::Relation) {
            read.relatedTable = StringMember(field, "table", where);
            if (!tableNames.contains(read.relatedTable)) {
                where.Fail(fmt::format("the relation points to table '{}', which the file does not have",
                                       read.relatedTable));
            }
        }
        if (!names.insert(read.name).second) {
            where.Fail("the field is declared twice");
        }
        if (!ids.insert(read.id).second) {
            where.Fail(fmt::format("field id {} is used twice in the table", read.id.ToString()));
        }
        result.push_back(std::move(read));
    }
    if (!hasName) {
        where.field = "name";
        where.Fail("the field is missing");
    }
    return result;
}

// Chooses the value type for a kind. AppendValue casts back to that type by kind without a check,
// so the two switches must agree. A relation takes the id of its target table, so the tables have
// to exist first.
std::unique_ptr<ConfigField> MakeField(const ConfigTable& table, const FileField& field,
                                       const std::unordered_map<std::string, FileTable>& tablesByName) {
    switch (field.kind) {
        case ConfigFieldKind::Name:
        case ConfigFieldKind::String:
            return std::make_unique<ConfigValueField<std::string>>(table, field.id, field.name, field.kind);
        case ConfigFieldKind::Float:
            return std::make_unique<ConfigValueField<float>>(table, field.id, field.name, field.kind);
        case ConfigFieldKind::Bool:
            return std::make_unique<ConfigValueField<bool>>(table, field.id, field.name, field.kind);
        case ConfigFieldKind::Vector2:
            return std::make_unique<ConfigValueField<Vector2>>(table, field.id, field.name, field.kind);
        case ConfigFieldKind::Curve:
            return std::make_unique<ConfigValueField<AnimationCurve>>(table, field.id, field.name,
                                                                      field.kind);
        case ConfigFieldKind::Relation:
            return std::make_unique<ConfigRelationField>(table, field.id, field.name,
                                                         tablesByName.at(field.relatedTable).table->Id());
    }
    return nullptr;
}

// Appends one row's value of a plain field (every kind but relations).
void AppendValue(ConfigField& field, const Json& value, const Where& where) {
    switch (field.Kind()) {
        case ConfigFieldKind::Name:
        case ConfigFieldKind::String:
            if (!value.is_string()) {
                where.Fail("expected a string");
            }
            static_cast<ConfigValueField<std::string>&>(field).Append(value.get<std::string>());
            return;
        case ConfigFieldKind::Float:
            static_cast<ConfigValueField<float>&>(field).Append(FloatOf(value, where));
            return;
        case ConfigFieldKind::Bool:
            if (!value.is_boolean()) {
                where.Fail("expected true or false");
            }
            static_cast<ConfigValueField<bool>&>(field).Append(value.get<bool>());
            return;
        case ConfigFieldKind::Vector2:
            static_cast<ConfigValueField<Vector2>&>(field).Append(Vector2Of(value, where));
            return;
        case ConfigFieldKind::Curve:
            static_cast<ConfigValueField<AnimationCurve>&>(field).Append(CurveOf(value, where));
            return;
        case ConfigFieldKind::Relation:
            // ReadRows has already made sure that the key is present; ResolveRelations appends the
            // value once the target rows exist.
            return;
    }
}

// Reads the rows in file order, adding one value to each plain field and then the row itself, so
// position n in such a field belongs to row n.
void ReadRows(FileTable& fileTable, const IConfigRowFactory& factory, Where where) {
    const Json& rows = Member(*fileTable.json, "rows", where);
    if (!rows.is_array()) {
        where.Fail("\"rows\" must be an array");
    }
    ConfigTable& table = *fileTable.table;
    for (const Json& row : rows) {
        where.row = fmt::format("#{}", table.RowCount());
        where.field.clear();
        if (!row.is_object()) {
            where.Fail("a row must be an object");
        }
        where.row = StringMember(row, "name", where);
        // A row without an id gets one from the table id and its position, so the same file gives
        // the same ids on each load, but moving the row changes its id. Row 0 uses SplitMix(1) for
        // the high half and row 1 SplitMix(2), so derived ids differ from each other. One could
        // still equal an id written in the file, which the check below reports.
        ConfigId id(table.Id().high ^ SplitMix(static_cast<std::uint64_t>(table.RowCount()) + 1),
                    table.Id().low ^ SplitMix(static_cast<std::uint64_t>(table.RowCount()) + 0x51ed));
        if (row.contains("id")) {
            id = IdOf(row["id"], where);
        }
        if (table.GetRow(id) != nullptr) {
            where.Fail(fmt::format("row id {} is used twice in the table", id.ToString()));
        }
        for (FileField& field : fileTable.fields) {
            where.field = field.name;
            // Member also runs for relation fields, which is what lets ResolveRelations index the
            // row without checking.
            AppendValue(*field.field, Member(row, field.name.c_str(), where), where);
        }
        // Catches misspelt keys, which would otherwise be ignored. "id" is allowed without being a
        // field.
        for (const auto& [key, value] : row.items()) {
            if (key != "id" && table.FieldByName(key) == nullptr) {
                where.field = key;
                where.Fail("the table has no such field");
            }
        }
        // Added last, because until this point RowCount is the position of the row being read.
        table.AddRow(factory.NewEntity(table, id));
    }
}

// Runs after the rows of all tables are in, since a target may sit in a later table or further
// down in the same one. Rows are walked in the order ReadRows added them, so the running index
// matches the JSON row. Each row appends one target, or null, which keeps the field aligned with
// the rows.
void ResolveRelations(FileTable& fileTable, const std::unordered_map<std::string, FileTable>& tablesByName,
                      Where where) {
    for (FileField& field : fileTable.fields) {
        if (field.kind != ConfigFieldKind::Relation) {
            continue;
        }
        where.field = field.name;
        const ConfigTable& related = *tablesByName.at(field.relatedTable).table;
        auto& relation = static_cast<ConfigRelationField&>(*field.field);
        int index = 0;
        for (const Json& row : (*fileTable.json)["rows"]) {
            where.row = fileTable.table->RowName(fileTable.table->GetRow(index++));
            const Json& value = row[field.name];
            if (value.is_null()) {
                relation.Append(nullptr);
                continue;
            }
            if (!value.is_string()) {
                where.Fail("expected the name of a related row, or null");
            }
            const ConfigRow* target = related.GetRow(value.get_ref<const std::string&>());
            if (target == nullptr) {
                where.Fail(fmt::format("table '{}' has no row {}", related.Name(), JsonText::Excerpt(value)));
            }
            relation.Append(target);
        }
    }
}

}  // namespace

std::unique_ptr<ConfigDatabase> ConfigDatabase::Parse(std::string_view text, std::string_view fileName,
                                                      const std::vector<ConfigTableSchema>& schemas) {
    Where where{fileName, {}, {}, {}};
    Json root;
    try {
        root = JsonText::Parse(text, std::string(fileName));
    } catch (const SerializationException& error) {
        where.Fail(error.problem());
    }
    if (!root.is_object()) {
        where.Fail("the root must be an object with \"tables\"");
    }
    const Json& tables = Member(root, "tables", where);
    if (!tables.is_array()) {
        where.Fail("\"tables\" must be an array");
    }

    auto database = std::make_unique<ConfigDatabase>(std::string(fileName));
    // All names are gathered before any declaration is read, because ReadFields checks relations
    // against them.
    std::unordered_set<std::string> tableNames;
    for (const Json& table : tables) {
        if (!table.is_object()) {
            where.Fail("a table must be an object");
        }
        where.table = StringMember(table, "name", where);
        if (!tableNames.insert(where.table).second) {
            where.Fail("the table is declared twice");
        }
    }

    std::unordered_map<std::string, FileTable> tablesByName;
    // The map has no file order, so this list keeps it. Pointers to the map's values stay valid
    // while it grows, as rehashing does not move them.
    std::vector<FileTable*> inOrder;
    for (const Json& table : tables) {
        where.table = table["name"].get<std::string>();
        where.field.clear();
        const ConfigId id = IdOf(Member(table, "id", where), where);
        if (database->FindTable(id) != nullptr) {
            where.Fail(fmt::format("table id {} is used twice", id.ToString()));
        }
        FileTable& fileTable = tablesByName[where.table];
        fileTable.json = &table;
        fileTable.table =
            &database->AddTable(std::make_unique<ConfigTable>(id, where.table, std::string(fileName)));
        fileTable.fields = ReadFields(table, tableNames, where);
        inOrder.push_back(&fileTable);
    }

    std::unordered_map<std::string, const ConfigTableSchema*> schemasByName;
    for (const ConfigTableSchema& schema : schemas) {
        where.table = schema.name;
        where.field.clear();
        // Each schema needs its table in the file, but a table without a schema is accepted and
        // gets plain rows.
        const auto found = tablesByName.find(schema.name);
        if (found == tablesByName.end()) {
            where.Fail("the table is missing");
        }
        CheckAgainstSchema(found->second, schema, tablesByName, where);
        schemasByName[schema.name] = &schema;
    }

    const PlainRowFactory plainFactory;
    for (FileTable* fileTable : inOrder) {
        where.table = fileTable->table->Name();
        where.field.clear();
        for (FileField& field : fileTable->fields) {
            // Fields are created before the rows are read, as ReadRows appends the values through
            // this pointer.
            field.field = &fileTable->table->AddField(MakeField(*fileTable->table, field, tablesByName));
        }
        const auto schema = schemasByName.find(where.table);
        const IConfigRowFactory* factory = &plainFactory;
        if (schema != schemasByName.end() && schema->second->factory) {
            factory = schema->second->factory.get();
        }
        ReadRows(*fileTable, *factory, where);
    }
    for (FileTable* fileTable : inOrder) {
        where.table = fileTable->table->Name();
        ResolveRelations(*fileTable, tablesByName, where);
    }
    return database;
}

std::unique_ptr<ConfigDatabase> ConfigDatabase::LoadFile(const std::string& path,
                                                         const std::vector<ConfigTableSchema>& schemas) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        throw ConfigTableException(fmt::format("Config database '{}': the file cannot be read", path));
    }
    std::ostringstream text;
    text << stream.rdbuf();
    // The path doubles as the file name in error messages and in the database.
    return Parse(text.str(), path, schemas);
}

ConfigDatabase::~ConfigDatabase() {
    // Unloads all tables while they still exist, before the vector destroys them. This also runs
    // after an explicit Unload, so ConfigTable::Unload has to accept a second call.
    Unload();
}

// Walks the tables in the order they were added and gives null when none matches. The database
// keeps ownership, so the pointer must not outlive it.
const ConfigTable* ConfigDatabase::FindTable(ConfigId id) const {
    for (const auto& table : _tables) {
        if (table->Id() == id) {
            return table.get();
        }
    }
    return nullptr;
}

const ConfigTable* ConfigDatabase::FindTable(std::string_view name) const {
    for (const auto& table : _tables) {
        if (table->Name() == name) {
            return table.get();
        }
    }
    return nullptr;
}

ConfigTable& ConfigDatabase::AddTable(std::unique_ptr<ConfigTable> table) {
    _tables.push_back(std::move(table));
    // The table sits on the heap, so the reference stays valid when the vector grows.
    return *_tables.back();
}

// The tables stay in the list, so FindTable still finds them afterwards.
void ConfigDatabase::Unload() {
    for (const auto& table : _tables) {
        table->Unload();
    }
}

}  // namespace Engine
