/*
 * Checks how the inventory service repairs, changes and saves the player's owned planes and
 * current plane. Each test builds a service over a fake player state that counts saves, then
 * compares the lists, the saves and the change events. A table of known planes stands in the
 * config database, and the repair drops owned planes that are not in it.
 */
#include "game/Scripts/Inventory/InventoryService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Misc/SharedConstants.h"
#include "tests/game/Config/ConfigTestDatabase.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/FakePlayerStateService.h"

namespace {

using Engine::LogType;
using namespace KalvoraGames::Zelvane;

// The view and physics ids are both derived from the name, so planes with different names differ
// in both parts.
AirplaneConfigId Plane(const std::string& name) {
    return AirplaneConfigId(AirplaneViewConfigId("view_" + name), AirplanePhysConfigId("phys_" + name));
}

const AirplaneConfigId kDefault = SharedConstants::Player::DefaultInventoryAirplaneConfig;
const AirplaneConfigId kX = Plane("x");
const AirplaneConfigId kY = Plane("y");
const AirplaneConfigId kZ = Plane("z");
// A plane of an older version of the content.
const AirplaneConfigId kRemoved = Plane("removed");

using ::Testing::FakePlayerStateService;

class InventoryServiceTest : public ::testing::Test {
protected:
    static std::vector<nlohmann::json> PlaneRows() {
        std::vector<nlohmann::json> rows;
        // kRemoved is left out on purpose; its absence from the table is what makes it a removed
        // plane.
        for (const AirplaneConfigId& id : {kDefault, kX, kY, kZ}) {
            rows.push_back(
                {{"name", *id.ViewId.Id}, {"ViewConfigId", *id.ViewId.Id}, {"PhysConfigId", *id.PhysId.Id}});
        }
        return rows;
    }

    // Builds a new state and a new service, so the save count starts afresh. The event list
    // belongs to the fixture and is not cleared here.
    void Make(std::vector<AirplaneConfigId> owned, AirplaneConfigId current) {
        state = std::make_shared<FakePlayerStateService>(InventoryData(owned, std::move(current)));
        inventory = std::make_shared<InventoryService>(state);
        inventory->OnCurrentAirplaneChanged().Add([this](const AirplaneConfigId& id) {
            events.push_back(id);
            // The record is saved before anyone hears of the change.
            EXPECT_EQ(state->saved.CurrentAirplaneConfigId(), id);
        });
    }
    // Initialize must finish before it returns, because the tests read the result straight away. A
    // failed ASSERT leaves only this helper, not the test that called it.
    void Repair() { ASSERT_TRUE(inventory->Initialize(nullptr).IsCompletedSuccessfully()); }

    Testing::ConsoleCapture console;
    ConfigTestDatabase::Scope database{{{"AirplaneConfig", PlaneRows()}}};
    std::shared_ptr<FakePlayerStateService> state;
    std::shared_ptr<InventoryService> inventory;
    std::vector<AirplaneConfigId> events;
};

// Each row gives a record before and after the repair, and how many events, saves and warnings it
// costs. In the last row the removed plane is dropped with one warning, the empty list gets the
// default plane, and the current plane follows it with one event; all of that is written in a
// single save.
TEST_F(InventoryServiceTest, TheRepairAtLevelStart) {
    struct Case {
        std::string label;
        std::vector<AirplaneConfigId> owned;
        AirplaneConfigId current;
        std::vector<AirplaneConfigId> ownedAfter;
        AirplaneConfigId currentAfter;
        int events;
        int saves;
        std::size_t warnings;
    };
    const std::vector<Case> cases{
        {"nothing owned", {}, kX, {kDefault}, kDefault, 1, 1, 0},
        {"nothing owned, default current", {}, kDefault, {kDefault}, kDefault, 0, 1, 0},
        {"sound record", {kX, kY}, kY, {kX, kY}, kY, 0, 0, 0},
        {"current not owned", {kDefault}, kZ, {kDefault}, kDefault, 1, 1, 0},
        {"a removed plane owned", {kX, kRemoved, kY}, kX, {kX, kY}, kX, 0, 1, 1},
        {"only a removed plane, current", {kRemoved}, kRemoved, {kDefault}, kDefault, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The console and the event list outlive a case, so without clearing them the counts would
        // add up from row to row.
        console.Clear();
        events.clear();
        Make(c.owned, c.current);
        Repair();
        EXPECT_EQ(inventory->UnlockedAirplanesIds(), c.ownedAfter);
        EXPECT_EQ(inventory->CurrentAirplaneConfigId(), c.currentAfter);
        EXPECT_EQ(static_cast<int>(events.size()), c.events);
        EXPECT_EQ(state->saves, c.saves);
        if (c.saves > 0) {
            EXPECT_EQ(state->saved, InventoryData(c.ownedAfter, c.currentAfter));
        }
        EXPECT_EQ(console.Count(LogType::Warning), c.warnings);
        if (c.warnings > 0) {
            EXPECT_TRUE(console.Contains(LogType::Warning, kRemoved.ToString()));
        }
    }
}

// With no table loaded there is nothing to tell a removed plane from a known one, so the record
// must stay as it is and not be saved.
TEST_F(InventoryServiceTest, WithoutAPlaneTableNoOwnedPlaneIsDropped) {
    Engine::ConfigStore::Unload();
    Make({kX, kRemoved}, kX);
    Repair();
    EXPECT_EQ(inventory->UnlockedAirplanesIds(), (std::vector<AirplaneConfigId>{kX, kRemoved}));
    EXPECT_EQ(state->saves, 0);
}

TEST_F(InventoryServiceTest, ChoosingSavesAndAnnouncesOnlyARealChange) {
    Make({kX, kY}, kX);
    inventory->SetCurrentAirplaneConfigId(kX);
    // kZ is not owned, so choosing it is ignored in the same way as choosing the plane that is
    // already current.
    inventory->SetCurrentAirplaneConfigId(kZ);
    EXPECT_EQ(state->saves, 0);
    EXPECT_TRUE(events.empty());

    inventory->SetCurrentAirplaneConfigId(kY);
    EXPECT_EQ(inventory->CurrentAirplaneConfigId(), kY);
    EXPECT_EQ(state->saves, 1);
    EXPECT_EQ(events, std::vector<AirplaneConfigId>{kY});
}

TEST_F(InventoryServiceTest, BuyingAPlaneAddsItInGainOrderThenChoosesIt) {
    Make({kX}, kX);
    inventory->AddAirplane(kX);
    EXPECT_EQ(state->saves, 0);

    // Adding saves the new plane but leaves the current one alone. Choosing it is a separate
    // change with its own save, which makes two in all and one event.
    inventory->AddAirplane(kZ);
    EXPECT_EQ(inventory->CurrentAirplaneConfigId(), kX);
    EXPECT_TRUE(events.empty());
    inventory->SetCurrentAirplaneConfigId(kZ);
    EXPECT_EQ(state->saves, 2);
    EXPECT_EQ(events, std::vector<AirplaneConfigId>{kZ});
    EXPECT_EQ(state->saved, InventoryData(std::vector<AirplaneConfigId>{kX, kZ}, kZ));
    EXPECT_TRUE(inventory->ContainsAirplane(kZ));
}

}  // namespace
