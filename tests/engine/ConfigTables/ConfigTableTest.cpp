/*
 * Queries one loaded table by name, index, id and predicate, and checks how lookups fail and how
 * unloading is announced. Most tests use the Planes table of a database parsed anew for each of
 * them. A name or id that is not found gives null, while a bad row index or a wrong field type
 * throws.
 */
#include "engine/ConfigTables/ConfigTable.h"

#include <gtest/gtest.h>

#include "engine/ConfigTables/ConfigDatabase.h"
#include "engine/ConfigTables/ConfigTableException.h"
#include "tests/engine/ConfigTables/ConfigFixture.h"
#include "tests/support/ConsoleCapture.h"

namespace {

class ConfigTableTest : public ::testing::Test {
protected:
    std::unique_ptr<Engine::ConfigDatabase> _db = Engine::ConfigDatabase::Parse(
        ConfigFixture::Database().dump(), "fixture.json", ConfigFixture::Schemas());
    // Refers into the database, so _db has to be declared first: members are initialised in order
    // of declaration.
    const Engine::ConfigTable& _planes = *_db->FindTable("Planes");
};

TEST_F(ConfigTableTest, FindsRowsByNameIndexAndIdTheFirstOfEqualNamesWinning) {
    // Rows 0 and 2 are both named jet, and the name leads to the first; row 2 can still be reached
    // by index or id.
    EXPECT_EQ(_planes.GetRow("jet"), &_planes.GetRow(0));
    EXPECT_EQ(_planes.GetRow("prop")->Index(), 1);
    EXPECT_EQ(_planes.GetRow("glider"), nullptr);
    EXPECT_EQ(_planes.RowName(_planes.GetRow(2)), "jet");
    EXPECT_EQ(_planes.GetRow(Engine::ConfigId(1, 2)), nullptr);
    EXPECT_THROW(_planes.GetRow(3), Engine::ConfigTableException);
    EXPECT_THROW(_planes.GetRow(-1), Engine::ConfigTableException);
}

TEST_F(ConfigTableTest, FindsFirstAcceptedRowOrAllOfThemSorted) {
    // Without a predicate every row is accepted, so this is simply the first row.
    EXPECT_EQ(_planes.FindRow(), &_planes.GetRow(0));
    EXPECT_EQ(_planes.FindRow([](const Engine::ConfigRow& row) { return row.Index() > 0; }),
              &_planes.GetRow(1));
    EXPECT_EQ(_planes.FindRow([](const Engine::ConfigRow&) { return false; }), nullptr);

    // The predicate keeps rows 0 and 2, and the comparison puts the higher index first, giving 2
    // and then 0.
    const auto descending = _planes.FindRows(
        [](const Engine::ConfigRow& row) { return row.Index() != 1; },
        [](const Engine::ConfigRow& a, const Engine::ConfigRow& b) { return a.Index() > b.Index(); });
    ASSERT_EQ(descending.size(), 2u);
    EXPECT_EQ(descending[0]->Index(), 2);
    EXPECT_EQ(descending[1]->Index(), 0);

    std::vector<int> visited;
    _planes.ForEachRow([&visited](const Engine::ConfigRow& row) { visited.push_back(row.Index()); });
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2}));

    // A table without rows yields null even when no predicate is given.
    Engine::ConfigTable empty(Engine::ConfigId(9, 9), "Empty", "none.json");
    EXPECT_EQ(empty.FindRow(), nullptr);
}

TEST_F(ConfigTableTest, AMissingFieldIsLoggedAndAFieldOfAnotherKindIsACastError) {
    Testing::ConsoleCapture console;
    EXPECT_EQ(_planes.FindField(Engine::ConfigId(0, 0x77)), nullptr);
    EXPECT_TRUE(console.Contains(Engine::LogType::Error, "Planes"));

    const Engine::ConfigId speed = ConfigFixture::Id("000000000000000000000000000000a4");
    // The id exists but belongs to a float field. Asking for it as a string throws, since a null
    // result would look like a missing field.
    EXPECT_THROW(
        _planes.FindField<Engine::ConfigValueField<std::string>>(speed, Engine::ConfigFieldKind::String),
        Engine::ConfigTableException);
}

TEST_F(ConfigTableTest, UnloadNotifiesTheTableAndItsFieldsOnce) {
    int tableUnloads = 0;
    int fieldUnloads = 0;
    _planes.OnUnload().Add([&] { ++tableUnloads; });
    _planes.Fields().front()->OnUnload().Add([&] { ++fieldUnloads; });
    _db->Unload();
    // The second call must not notify again, so both counters stay at 1.
    _db->Unload();
    EXPECT_EQ(tableUnloads, 1);
    EXPECT_EQ(fieldUnloads, 1);
}

}  // namespace
