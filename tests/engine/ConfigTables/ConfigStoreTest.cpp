/*
 * Exercises the static ConfigStore, which holds the currently loaded database for the whole
 * program. Bad input is reported there by a false or null result and a console error, not by an
 * exception, so the tests check both the result and the captured log. A load replaces the current
 * database only when it succeeds. Parsing of ids is tested here as well.
 */
#include "engine/ConfigTables/ConfigStore.h"

#include <gtest/gtest.h>

#include "tests/engine/ConfigTables/ConfigFixture.h"
#include "tests/support/ConsoleCapture.h"

namespace {

// The store outlives a test, so TearDown unloads it; otherwise the missing-table test could start
// with another test's database in place.
class ConfigStoreTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::ConfigStore::Unload(); }
    Testing::ConsoleCapture _console;
};

TEST_F(ConfigStoreTest, ARefusedLoadIsLoggedAndKeepsTheLoadedDatabase) {
    ASSERT_TRUE(Engine::ConfigStore::LoadText(ConfigFixture::Database().dump(), "good.json",
                                              ConfigFixture::Schemas()));
    const Engine::ConfigTable* planes =
        Engine::ConfigStore::FindTable(ConfigFixture::Id(ConfigFixture::kPlanesId));
    ASSERT_NE(planes, nullptr);
    bool unloaded = false;
    // The flag shows when the first database is really let go: it must stay false through the
    // refused load and turn true when a good one takes over.
    planes->OnUnload().Add([&] { unloaded = true; });

    auto broken = ConfigFixture::Database();
    broken["tables"][0]["id"] = "000000000000000000000000000000ff";
    EXPECT_FALSE(Engine::ConfigStore::LoadText(broken.dump(), "bad.json", ConfigFixture::Schemas()));
    EXPECT_TRUE(_console.Contains(Engine::LogType::Error, "bad.json"));
    EXPECT_FALSE(unloaded);
    EXPECT_EQ(Engine::ConfigStore::Database()->SourceFile(), "good.json");

    EXPECT_TRUE(Engine::ConfigStore::LoadText(ConfigFixture::Database().dump(), "next.json",
                                              ConfigFixture::Schemas()));
    EXPECT_TRUE(unloaded) << "replacing the database unloads the old one";
}

TEST_F(ConfigStoreTest, OverflowingAndDeeplyNestedDatabasesAreRefusedNamingTheFile) {
    const std::string good = ConfigFixture::Database().dump();
    // Drops the closing brace and appends one more member, so the text stays well-formed JSON. Its
    // number, 1e309, is beyond the range of a double, which ends near 1.8e308.
    const std::string overflow = good.substr(0, good.size() - 1) + R"(,"x":1e309})";
    EXPECT_FALSE(Engine::ConfigStore::LoadText(overflow, "overflow.json", ConfigFixture::Schemas()));
    EXPECT_TRUE(
        _console.Contains(Engine::LogType::Error,
                          "Config database 'overflow.json': invalid JSON: number overflow parsing '1e309'"));

    // The brackets are balanced, so only the depth of 80000 can be the reason for refusal. It must
    // end in a logged error and not exhaust the stack.
    const std::string deep = std::string(80000, '[') + std::string(80000, ']');
    EXPECT_FALSE(Engine::ConfigStore::LoadText(deep, "deep.json", ConfigFixture::Schemas()));
    EXPECT_TRUE(
        _console.Contains(Engine::LogType::Error, "Config database 'deep.json': arrays and objects nested"));

    // 1e300 fits a double and so gets through the JSON parser, but it is far above the float limit
    // of about 3.4e38. The refusal therefore has to come from reading the float field.
    auto huge = ConfigFixture::Database();
    bool replaced = false;
    for (auto& table : huge["tables"]) {
        for (const auto& field : table["fields"]) {
            // Changes only the first float field found, which is Speed in the first row of Planes;
            // the flag is asserted below, so the test cannot pass on an unchanged database.
            if (!replaced && field["kind"] == "float" && !table["rows"].empty()) {
                table["rows"][0][field["name"].get<std::string>()] = 1e300;
                replaced = true;
            }
        }
    }
    ASSERT_TRUE(replaced);
    EXPECT_FALSE(Engine::ConfigStore::LoadText(huge.dump(), "huge.json", ConfigFixture::Schemas()));
    EXPECT_TRUE(
        _console.Contains(Engine::LogType::Error, "expected a number in the float range, found 1e+300"));
}

TEST_F(ConfigStoreTest, AMissingTableIsLoggedAndYieldsNone) {
    // Nothing is loaded yet, so the error can only name the id, written as two halves of 16 hex
    // digits. Once a database is loaded, the error also names its source file.
    EXPECT_EQ(Engine::ConfigStore::FindTable(Engine::ConfigId(1, 1)), nullptr);
    EXPECT_TRUE(_console.Contains(Engine::LogType::Error, "00000000000000010000000000000001"));
    ASSERT_TRUE(Engine::ConfigStore::LoadText(ConfigFixture::Database().dump(), "good.json",
                                              ConfigFixture::Schemas()));
    EXPECT_EQ(Engine::ConfigStore::FindTable(Engine::ConfigId(1, 1)), nullptr);
    EXPECT_TRUE(_console.Contains(Engine::LogType::Error, "good.json"));
}

TEST_F(ConfigStoreTest, ParsesIdsOfThirtyTwoHexDigits) {
    // Upper and lower case are both accepted, as is a dash between the halves. ToString writes
    // lower case without a dash and pads each half, so 0x10 becomes 0000000000000010.
    EXPECT_EQ(Engine::ConfigId::Parse("0123456789ABCDEF-fedcba9876543210"),
              Engine::ConfigId(0x0123456789abcdefULL, 0xfedcba9876543210ULL));
    EXPECT_EQ(Engine::ConfigId(0x0123456789abcdefULL, 0x10).ToString(), "0123456789abcdef0000000000000010");
    // These include a string that is too short, one with 33 digits, and one of the right length
    // that ends in g, which is no hex digit.
    for (const char* bad :
         {"", "123", "0123456789abcdef0123456789abcdef0", "0123456789abcdef0123456789abcdeg"}) {
        EXPECT_FALSE(Engine::ConfigId::Parse(bad).has_value()) << bad;
    }
}

}  // namespace
