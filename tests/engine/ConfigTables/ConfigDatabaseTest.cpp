/*
 * Loads the fixture database from JSON text and checks the typed fields, relations and row ids
 * that come out of it. A second group of tests damages a fresh copy of the fixture in one place at
 * a time and requires a ConfigTableException whose message points to the fault. The schemas stand
 * for what the code expects, so the same JSON can be accepted with an empty schema list and
 * refused with the full one. Tables, fields and rows are reached by pointer or reference from the
 * database, which each test therefore keeps alive.
 */
#include "engine/ConfigTables/ConfigDatabase.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/ConfigTables/ConfigRelationField.h"
#include "engine/ConfigTables/ConfigTableException.h"
#include "engine/ConfigTables/ConfigValueField.h"
#include "engine/Math/Vector2.h"
#include "engine/Motion/AnimationCurve.h"
#include "tests/engine/ConfigTables/ConfigFixture.h"

namespace {

using Engine::ConfigDatabase;
using Engine::ConfigFieldKind;
using Json = nlohmann::json;

// Turns the JSON value back into text so that the tests go through the real parser. The file name
// is only a label here, and the refusal test looks for it in error messages.
std::unique_ptr<ConfigDatabase> Parse(const Json& json) {
    return ConfigDatabase::Parse(json.dump(), "fixture.json", ConfigFixture::Schemas());
}

// Planes is table 0 in the fixture. Its fields by index are name 0, Key 1, Speed 2, Active 3,
// Range 4, Curve 5 and Hangar 6. The result refers into the given JSON, so assigning through it
// changes that database.
Json& PlanesField(Json& db, int index) {
    return db["tables"][0]["fields"][index];
}

TEST(ConfigDatabaseTest, LoadsEveryFieldKindInTableOrder) {
    const auto db = Parse(ConfigFixture::Database());
    const Engine::ConfigTable& planes = *db->FindTable("Planes");
    ASSERT_EQ(planes.RowCount(), 3);

    // Fields are found by id, not by name, and the kind passed has to fit the value type asked
    // for.
    const auto* key = planes.FindField<Engine::ConfigValueField<std::string>>(
        ConfigFixture::Id("000000000000000000000000000000a3"), ConfigFieldKind::String);
    const auto* speed = planes.FindField<Engine::ConfigValueField<float>>(
        ConfigFixture::Id("000000000000000000000000000000a4"), ConfigFieldKind::Float);
    const auto* active = planes.FindField<Engine::ConfigValueField<bool>>(
        ConfigFixture::Id("000000000000000000000000000000a5"), ConfigFieldKind::Bool);
    const auto* range = planes.FindField<Engine::ConfigValueField<Engine::Vector2>>(
        ConfigFixture::Id("000000000000000000000000000000a6"), ConfigFieldKind::Vector2);
    const auto* curve = planes.FindField<Engine::ConfigValueField<Engine::AnimationCurve>>(
        ConfigFixture::Id("000000000000000000000000000000a7"), ConfigFieldKind::Curve);
    // Stops here if a field was not found, before the pointers are used below.
    ASSERT_TRUE(key && speed && active && range && curve);

    EXPECT_EQ(key->Value(1), "Prop_View");
    EXPECT_FLOAT_EQ(speed->Value(1), 25.5f);
    EXPECT_FALSE(active->Value(1));
    // Row 0 gives its range as an object with x and y, row 1 as a two-element array; both forms
    // load to a Vector2.
    EXPECT_TRUE(range->Value(0).Equals(Engine::Vector2(0.5f, 2.0f)));
    EXPECT_TRUE(range->Value(1).Equals(Engine::Vector2(1.0f, 3.0f)));
    // The curve runs from (0, 0) to (1, 2), so halfway along it gives 1. Row 2 has an empty key
    // list, which loads as a curve of length 0 and is no error.
    EXPECT_FLOAT_EQ(curve->Value(0).Evaluate(0.5f), 1.0f);
    EXPECT_EQ(curve->Value(2).length(), 0);
    // Three rows make 2 the last valid index; 3 throws and does not return a default.
    EXPECT_THROW(speed->Value(3), Engine::ConfigTableException);
}

TEST(ConfigDatabaseTest, ResolvesRelationsByRowNameAndNullToNone) {
    const auto db = Parse(ConfigFixture::Database());
    const Engine::ConfigTable& planes = *db->FindTable("Planes");
    const Engine::ConfigTable& hangars = *db->FindTable("Hangars");
    const auto* hangar = planes.FindField<Engine::ConfigRelationField>(
        ConfigFixture::Id("000000000000000000000000000000a8"), ConfigFieldKind::Relation);
    ASSERT_NE(hangar, nullptr);

    const Engine::ConfigRow* south = hangars.GetRow("south");
    // The JSON holds only the name south, and loading resolves it to the very row object of the
    // other table. Row 1 holds null, which means no relation.
    EXPECT_EQ(hangar->Value(0), south);
    EXPECT_EQ(hangar->Value(1), nullptr);
    EXPECT_EQ(south->Id(), ConfigFixture::Id("0000000000000000000000000000c0de"));

    // The reverse lookup takes the id of the target row and returns the relating rows in table
    // order, here rows 0 and 2. A target nobody relates to gives an empty list.
    const auto relating = hangar->RowsRelatingTo(south->Id());
    ASSERT_EQ(relating.size(), 2u);
    EXPECT_EQ(relating[0]->Index(), 0);
    EXPECT_EQ(relating[1]->Index(), 2);
    EXPECT_TRUE(hangar->RowsRelatingTo(hangars.GetRow("north")->Id()).empty());
}

TEST(ConfigDatabaseTest, RowsWithoutIdGetDistinctDerivedIds) {
    const auto db = Parse(ConfigFixture::Database());
    const Engine::ConfigTable& planes = *db->FindTable("Planes");
    // Rows 0 and 2 are both named jet, so a name alone could not tell all rows apart; the id of
    // row 2 must lead back to row 2 and not to row 0.
    EXPECT_NE(planes.GetRow(0).Id(), planes.GetRow(1).Id());
    EXPECT_FALSE(planes.GetRow(0).Id().IsZero());
    EXPECT_EQ(planes.GetRow(planes.GetRow(2).Id()), &planes.GetRow(2));

    // A second, separate load has to derive the same id, so derived ids cannot come from a counter
    // shared by loads or from random values.
    const auto again = Parse(ConfigFixture::Database());
    EXPECT_EQ(again->FindTable("Planes")->GetRow(1).Id(), planes.GetRow(1).Id())
        << "ids are stable across loads";
}

// One way to damage the database: the label names the case in failure output, breakIt edits the
// JSON in place, and every text in mentioned has to occur in the error message.
struct RefusalCase {
    const char* label;
    std::function<void(Json&)> breakIt;
    std::vector<std::string> mentioned;
};

TEST(ConfigDatabaseTest, RefusesDatabasesThatDoNotMatchTheCodeNamingWhere) {
    // Each case changes one thing, so the refusal can be put down to it. The expected texts lead
    // to the place: the table, then the row or field, then the offending value. Where ids or kinds
    // disagree, several cases want both the found and the expected one, such as string and float
    // for Speed.
    const RefusalCase cases[] = {
        {"table id differs",
         [](Json& db) { db["tables"][0]["id"] = "000000000000000000000000000000ff"; },
         {"Planes", "000000000000000000000000000000ff", "000000000000000000000000000000a1"}},
        {"field id differs",
         [](Json& db) { PlanesField(db, 2)["id"] = "000000000000000000000000000000ee"; },
         {"Planes", "Speed", "000000000000000000000000000000ee"}},
        {"field kind differs",
         [](Json& db) { PlanesField(db, 2)["kind"] = "string"; },
         {"Planes", "Speed", "string", "float"}},
        {"field missing",
         [](Json& db) { db["tables"][0]["fields"].erase(3); },
         {"Planes", "Active", "missing"}},
        {"table missing", [](Json& db) { db["tables"].erase(1); }, {"Hangars"}},
        {"relation to another table",
         [](Json& db) { PlanesField(db, 6)["table"] = "Planes"; },
         {"Planes", "Hangar", "000000000000000000000000000000b1"}},
        {"value of the wrong type",
         [](Json& db) { db["tables"][0]["rows"][1]["Speed"] = "fast"; },
         {"Planes", "prop", "Speed", "number"}},
        {"value missing",
         [](Json& db) { db["tables"][0]["rows"][1].erase("Active"); },
         {"Planes", "prop", "Active"}},
        {"relation to a missing row",
         [](Json& db) { db["tables"][0]["rows"][0]["Hangar"] = "west"; },
         {"Planes", "jet", "Hangar", "west"}},
        {"duplicate row id",
         [](Json& db) { db["tables"][1]["rows"][0]["id"] = "0000000000000000000000000000c0de"; },
         {"Hangars", "south", "0000000000000000000000000000c0de"}},
        {"unknown field in a row",
         [](Json& db) { db["tables"][0]["rows"][0]["Colour"] = "red"; },
         {"Planes", "jet", "Colour"}},
        {"malformed id", [](Json& db) { PlanesField(db, 1)["id"] = "xyz"; }, {"Planes", "Key", "xyz"}},
        {"unknown kind",
         [](Json& db) { PlanesField(db, 1)["kind"] = "colour"; },
         {"Planes", "Key", "colour"}},
        {"row-name field missing",
         [](Json& db) { db["tables"][1]["fields"] = Json::array(); },
         {"Hangars", "name"}},
        {"not an object", [](Json& db) { db = Json::array(); }, {"tables"}},
    };
    for (const auto& c : cases) {
        // Built anew for each case, so that damage does not add up and hide which check fired.
        Json db = ConfigFixture::Database();
        c.breakIt(db);
        try {
            Parse(db);
            // Reached only if parsing did not throw. ADD_FAILURE does not end the test, so the
            // remaining cases still run.
            ADD_FAILURE() << c.label << ": the database was accepted";
        } catch (const Engine::ConfigTableException& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("fixture.json"), std::string::npos) << c.label << ": " << message;
            for (const auto& text : c.mentioned) {
                EXPECT_NE(message.find(text), std::string::npos) << c.label << ": " << message;
            }
        }
    }
}

TEST(ConfigDatabaseTest, RefusesTextThatIsNotJsonAndAMissingFile) {
    // With no schemas to match, the cut-off JSON itself has to cause the exception. The parser's
    // failure must arrive as a ConfigTableException, so callers need to catch only one type.
    EXPECT_THROW(ConfigDatabase::Parse("{ \"tables\": [", "broken.json", {}), Engine::ConfigTableException);
    try {
        ConfigDatabase::LoadFile("/nonexistent/database.json", {});
        ADD_FAILURE() << "a missing file was accepted";
    } catch (const Engine::ConfigTableException& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/database.json"), std::string::npos);
    }
}

TEST(ConfigDatabaseTest, TablesUnknownToTheSchemasLoadAsPlainRows) {
    // Without schemas no table is expected by the code, so nothing is compared or reported
    // missing, and the rows still load and can be found by table id.
    const auto db = ConfigDatabase::Parse(ConfigFixture::Database().dump(), "fixture.json", {});
    EXPECT_EQ(db->FindTable(ConfigFixture::Id(ConfigFixture::kHangarsId))->RowCount(), 2);
}

}  // namespace
