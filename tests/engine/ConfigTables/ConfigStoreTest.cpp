#include "engine/ConfigTables/ConfigStore.h"

#include <gtest/gtest.h>

#include "tests/engine/ConfigTables/ConfigFixture.h"
#include "tests/support/ConsoleCapture.h"

namespace {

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

TEST_F(ConfigStoreTest, AMissingTableIsLoggedAndYieldsNone) {
    EXPECT_EQ(Engine::ConfigStore::FindTable(Engine::ConfigId(1, 1)), nullptr);
    EXPECT_TRUE(_console.Contains(Engine::LogType::Error, "00000000000000010000000000000001"));
    ASSERT_TRUE(Engine::ConfigStore::LoadText(ConfigFixture::Database().dump(), "good.json",
                                              ConfigFixture::Schemas()));
    EXPECT_EQ(Engine::ConfigStore::FindTable(Engine::ConfigId(1, 1)), nullptr);
    EXPECT_TRUE(_console.Contains(Engine::LogType::Error, "good.json"));
}

TEST_F(ConfigStoreTest, ParsesIdsOfThirtyTwoHexDigits) {
    EXPECT_EQ(Engine::ConfigId::Parse("0123456789ABCDEF-fedcba9876543210"),
              Engine::ConfigId(0x0123456789abcdefULL, 0xfedcba9876543210ULL));
    EXPECT_EQ(Engine::ConfigId(0x0123456789abcdefULL, 0x10).ToString(), "0123456789abcdef0000000000000010");
    for (const char* bad :
         {"", "123", "0123456789abcdef0123456789abcdef0", "0123456789abcdef0123456789abcdeg"}) {
        EXPECT_FALSE(Engine::ConfigId::Parse(bad).has_value()) << bad;
    }
}

}  // namespace
