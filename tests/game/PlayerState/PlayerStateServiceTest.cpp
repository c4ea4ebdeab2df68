/*
 * Checks what PlayerStateService reads and writes against the actual state file in the test
 * engine's data folder. Values go through the service into LoadSaveService, one engine frame lets
 * the store write them, and the test then compares the file text or opens a fresh pair over the
 * same folder. Further tests cover the wrapping of level ids, damaged records and the debug panel
 * event that removes the save. That event is static state, so the tests using it must clean up
 * after themselves.
 */
#include "game/Scripts/PlayerState/PlayerStateService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Storage/File.h"
#include "framework/core/Services/PlayerState/LoadSaveService.h"
#include "game/Scripts/DebugPanel/DebugPanelOptions.h"
#include "game/Scripts/Misc/SequentialUpdate.h"
#include "game/Scripts/Misc/SharedConstants.h"
#include "tests/support/TestEngine.h"

namespace {

using Engine::File;
using Engine::LogType;
using KalvoraGames::Core::LoadSaveService;
using namespace KalvoraGames::Zelvane;

class FakeMaxLevelCountProvider final : public IMaxLevelCountProvider {
public:
    int MaxLevel() const override { return maxLevel; }
    // Public so that a test can change the level count after the service has been opened.
    int maxLevel = 10;
};

// The view and physics ids differ within each plane and between the two, so any mix-up fails the
// comparison.
const AirplaneConfigId kPlaneX{AirplaneViewConfigId("view_x"), AirplanePhysConfigId("phys_x")};
const AirplaneConfigId kPlaneY{AirplaneViewConfigId("view_y"), AirplanePhysConfigId("phys_y")};

class PlayerStateServiceTest : public ::testing::Test {
protected:
    std::string StatePath() const { return (engine.DataPath() / LoadSaveService::FileName).string(); }
    std::string ReadState() const { return File::ReadAllText(StatePath()); }
    void WriteState(const std::string& text) const { File::WriteAllTextAtomic(StatePath(), text); }

    // A store over the data folder as it is now, and a service over it.
    void Open() {
        // The service goes first because it works over the store. The old store is then disposed
        // before its successor is built, since both would use the same updater and the same file.
        service.reset();
        if (store) {
            store->Dispose();
        }
        store = std::make_shared<LoadSaveService>(updater);
        service = std::make_shared<PlayerStateService>(store, levels);
    }
    // One frame: the store writes what changed.
    void Save() { engine.Step(); }

    // Declared first because the updater is created inside it and the data path comes from it.
    Testing::TestEngine engine;
    std::shared_ptr<SequentialUpdate> updater = SequentialUpdate::Create();
    std::shared_ptr<FakeMaxLevelCountProvider> levels = std::make_shared<FakeMaxLevelCountProvider>();
    std::shared_ptr<LoadSaveService> store;
    std::shared_ptr<PlayerStateService> service;
};

TEST_F(PlayerStateServiceTest, FirstStartWritesEachDefaultBackAndTheFileIsExactlyTheRecords) {
    // No file has been written yet, so each load below finds its key absent, returns the default
    // and stores it.
    Open();
    EXPECT_EQ(service->LoadLevelId(), 1);
    EXPECT_FALSE(service->IsDirtyFinishLevel());
    const InventoryData inventory = service->LoadInventoryData();
    ASSERT_EQ(inventory.UnlockedAirplanesIds().size(), 1u);
    EXPECT_EQ(inventory.UnlockedAirplanesIds()[0], SharedConstants::Player::DefaultInventoryAirplaneConfig);
    EXPECT_EQ(inventory.CurrentAirplaneConfigId(), SharedConstants::Player::DefaultInventoryAirplaneConfig);
    Save();

    const std::string plane = R"({"ViewId":{"Id":"default_001"},"PhysId":{"Id":"default_001"}})";
    // The keys stand in the order in which they were first loaded, so reordering the loads above
    // would change this text.
    EXPECT_EQ(ReadState(), R"({"LevelData":{"LevelId":1},"DirtyFinishLevel":false,"InventoryData":)"
                           R"({"_unlockedAirplanesIds":[)" +
                               plane + R"(],"_currentAirplaneConfigId":)" + plane + "}}");
    // A missing key is a normal first start and must not be reported.
    EXPECT_EQ(engine.Console().Count(LogType::Error), 0u);
}

TEST_F(PlayerStateServiceTest, WhatIsSavedReadsBackThroughANewStoreOverTheSameFolder) {
    Open();
    service->SaveLevelData(LevelData(27));
    service->SetDirtyFinishLevel(true);
    const std::vector<AirplaneConfigId> owned{kPlaneX, kPlaneY};
    service->SaveInventoryData(InventoryData(owned, kPlaneY));
    Save();

    // The new store has no memory of the old one, so these values can come only from the file.
    Open();
    EXPECT_EQ(service->LoadLevelId(), 27);
    // Levels repeat in blocks of ten: (27 - 1) % 10 + 1 = 7, while the unrestricted id stays 27.
    EXPECT_EQ(service->LoadRestrictedLevelId(), 7);
    EXPECT_TRUE(service->IsDirtyFinishLevel());
    EXPECT_EQ(service->LoadInventoryData(), InventoryData(owned, kPlaneY));
}

TEST_F(PlayerStateServiceTest, TheRestrictedLevelIdWrapsTheSavedOneIntoTheLevelScenes) {
    struct Case {
        int maxLevel;
        int saved;
        int restricted;
    };
    // A count of 10 maps 10 to itself and 11 back to 1. Zero gives 1 instead of 0, and INT_MAX,
    // 2147483647, gives 7 without overflowing.
    for (const Case& c : std::vector<Case>{
             {10, 0, 1}, {10, 1, 1}, {10, 10, 10}, {10, 11, 1}, {10, 20, 10}, {10, INT_MAX, 7}, {1, 5, 1}}) {
        Open();
        levels->maxLevel = c.maxLevel;
        service->SaveLevelData(LevelData(c.saved));
        EXPECT_EQ(service->LoadRestrictedLevelId(), c.restricted) << c.maxLevel << " " << c.saved;
        EXPECT_EQ(service->LoadLevelId(), c.saved);
    }
    EXPECT_EQ(engine.Console().Count(LogType::Error), 0u);
}

TEST_F(PlayerStateServiceTest, ALevelCountBelowOneWrapsAsOneWithOneErrorNamingTheField) {
    Open();
    levels->maxLevel = 0;
    service->SaveLevelData(LevelData(5));
    EXPECT_EQ(service->LoadRestrictedLevelId(), 1);
    // The second load repeats the bad count to show that the error is logged once and not per
    // call.
    EXPECT_EQ(service->LoadRestrictedLevelId(), 1);
    EXPECT_EQ(engine.Console().Count(LogType::Error), 1u);
    EXPECT_TRUE(engine.Console().Contains(LogType::Error, "_maxLevel"));
}

TEST_F(PlayerStateServiceTest, RecordsLackingMembersReadWithTheDefaultsOfThoseMembers) {
    WriteState(R"({"LevelData":{},"InventoryData":{"_currentAirplaneConfigId":{"ViewId":{"Id":"view_x"},)"
               R"("PhysId":{"Id":"phys_x"}}}})");
    Open();
    // An existing record without LevelId reads as 0, unlike an absent record, which gives level 1.
    // The restricted id still comes out as 1.
    EXPECT_EQ(service->LoadLevelId(), 0);
    EXPECT_EQ(service->LoadRestrictedLevelId(), 1);
    const InventoryData inventory = service->LoadInventoryData();
    // The list is missing from the record and stays empty; the default plane is not slipped in,
    // and the current plane that was stored is kept.
    EXPECT_TRUE(inventory.UnlockedAirplanesIds().empty());
    EXPECT_EQ(inventory.CurrentAirplaneConfigId(), kPlaneX);
}

// An old or hand-edited file: the one bad key is logged once, read as unsaved and replaced by
// its default; every other key stays as it was.
TEST_F(PlayerStateServiceTest, AValueOfTheWrongKindIsLoggedOnceAndReplacedByTheDefault) {
    struct Case {
        std::string key;
        std::string stored;
        std::string defaultText;
    };
    const std::string defaultPlane = R"({"ViewId":{"Id":"default_001"},"PhysId":{"Id":"default_001"}})";
    const std::string defaultInventory = R"({"_unlockedAirplanesIds":[)" + defaultPlane +
                                         R"(],"_currentAirplaneConfigId":)" + defaultPlane + "}";
    // The values cover a wrong type, a fraction, a number too large for int, null, an array and a
    // bad member deep inside a record. Null counts as a wrong value, not as a missing key, and one
    // bad member replaces the whole record.
    const std::vector<Case> cases{
        {"DirtyFinishLevel", "1", "false"},
        {"DirtyFinishLevel", R"("yes")", "false"},
        {"LevelData", R"({"LevelId":"x"})", R"({"LevelId":1})"},
        {"LevelData", R"({"LevelId":2.5})", R"({"LevelId":1})"},
        {"LevelData", R"({"LevelId":99999999999})", R"({"LevelId":1})"},
        {"LevelData", "null", R"({"LevelId":1})"},
        {"LevelData", "[1]", R"({"LevelId":1})"},
        {"InventoryData", R"({"_unlockedAirplanesIds":5})", defaultInventory},
        {"InventoryData", R"({"_currentAirplaneConfigId":{"ViewId":7}})", defaultInventory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " = " + c.stored);
        // The tested key sits between two unrelated ones, for example
        // {"Other":"kept","LevelData":null,"Last":[1,2]}, so lost or reordered neighbours would
        // show.
        WriteState(R"({"Other":"kept",")" + c.key + R"(":)" + c.stored + R"(,"Last":[1,2]})");
        Open();
        // Cleared after opening, so only messages caused by the loads below are counted.
        engine.Console().Clear();
        if (c.key == "DirtyFinishLevel") {
            EXPECT_FALSE(service->IsDirtyFinishLevel());
            // The second read must find the default already in place and log nothing more.
            EXPECT_FALSE(service->IsDirtyFinishLevel());
        } else if (c.key == "LevelData") {
            EXPECT_EQ(service->LoadLevelId(), 1);
            EXPECT_EQ(service->LoadLevelId(), 1);
        } else {
            EXPECT_EQ(service->LoadInventoryData().CurrentAirplaneConfigId(),
                      SharedConstants::Player::DefaultInventoryAirplaneConfig);
            EXPECT_EQ(service->LoadInventoryData().UnlockedAirplanesIds().size(), 1u);
        }
        const auto errors = engine.Console().Messages(LogType::Error);
        // Counts the errors that begin with the service's name and quote both the key and the
        // rejected text, so an unrelated error cannot satisfy the check.
        const auto named = std::count_if(errors.begin(), errors.end(), [&](const std::string& line) {
            return line.find("PlayerStateService") == 0 &&
                   line.find("'" + c.key + "'") != std::string::npos &&
                   line.find(c.stored) != std::string::npos;
        });
        EXPECT_EQ(named, 1) << ::testing::PrintToString(errors);
        Save();
        // Comparing the whole file shows that the default took the bad value's place and that the
        // other keys kept their text and order.
        EXPECT_EQ(ReadState(),
                  R"({"Other":"kept",")" + c.key + R"(":)" + c.defaultText + R"(,"Last":[1,2]})");
    }
}

TEST_F(PlayerStateServiceTest, RemovingTheSaveFromTheDebugPanelClearsTheStoreWhileItLives) {
    // The panel has to exist before Open, because opening without one leaves the event alone, as
    // the last test shows.
    DebugPanelOptions::CreateCurrent();
    int earlierListenerCalls = 0;
    DebugPanelOptions::OnRemoveSaveClicked().Add([&earlierListenerCalls] { ++earlierListenerCalls; });
    Open();
    service->SaveLevelData(LevelData(4));

    DebugPanelOptions::OnRemoveSaveClicked().Invoke();
    LevelData level;
    EXPECT_FALSE(store->TryGet("LevelData", level));
    // Opening the service replaced the listeners already on the event instead of adding to them.
    EXPECT_EQ(earlierListenerCalls, 0);

    // The event outlives the store: raising it then calls nothing that is gone.
    service.reset();
    store->Dispose();
    store.reset();
    DebugPanelOptions::OnRemoveSaveClicked().Invoke();
    // The event and the current panel are shared by the whole process, so both are reset to keep
    // later tests independent.
    DebugPanelOptions::OnRemoveSaveClicked().Clear();
    DebugPanelOptions::ResetCurrent();
}

TEST_F(PlayerStateServiceTest, WithoutTheDebugPanelTheRemoveSaveEventIsLeftAlone) {
    int listenerCalls = 0;
    DebugPanelOptions::OnRemoveSaveClicked().Add([&listenerCalls] { ++listenerCalls; });
    Open();
    DebugPanelOptions::OnRemoveSaveClicked().Invoke();
    // The listener added before Open is still called, so without a panel the existing listeners
    // are not replaced.
    EXPECT_EQ(listenerCalls, 1);
    DebugPanelOptions::OnRemoveSaveClicked().Clear();
}

}  // namespace
