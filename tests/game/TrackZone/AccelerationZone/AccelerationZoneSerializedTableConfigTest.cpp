/*
 * Checks where an acceleration zone gets its six effective numbers: from the config table row its
 * id names, from an override set on the zone, or from the zone's own values when no row matches.
 * The fixture sets up a test database with one row called fast; each zone test names a row and
 * compares all six numbers at once through Values. The last test looks at the id type itself.
 */
#include "game/Scripts/TrackZone/AccelerationZone/AccelerationZoneSerializedTableConfig.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "tests/game/Config/ConfigTestDatabase.h"
#include "tests/support/TestEngine.h"

namespace KalvoraGames::Zelvane {
namespace {

std::array<float, 6> Values(const AccelerationZoneSerializedTableConfig& zone) {
    return {zone.ZoneLerpEnterDuration(), zone.ZoneLerpExitDuration(),    zone.BaseSpeedFactor(),
            zone.MaxSpeedFactor(),        zone.AccelerationForceFactor(), zone.DecelerationForceFactor()};
}

class AccelerationZoneSerializedTableConfigTest : public ::testing::Test {
protected:
    AccelerationZoneSerializedTableConfig ZoneNaming(const std::string& row) {
        AccelerationZoneSerializedTableConfig zone;
        zone.TableConfigSelector().AccelerationZoneTableConfigId = AccelerationZoneTableConfigId(row);
        return zone;
    }

    // The engine is declared first, so it exists before the database scope and outlives it.
    Testing::TestEngine engine;
    ConfigTestDatabase::Scope database{{{"AccelerationZoneTableConfig",
                                         {{{"name", "fast"},
                                           {"ZoneLerpEnterDuration", 0.5},
                                           {"ZoneLerpExitDuration", 1},
                                           {"BaseSpeedFactor", 0.1},
                                           {"MaxSpeedFactor", 0.5},
                                           {"AccelerationForceFactor", 0.2},
                                           {"DecelerationForceFactor", 0.3}}}}}};
};

TEST_F(AccelerationZoneSerializedTableConfigTest, EffectiveValuesComeFromTheRowUnlessOverridden) {
    auto zone = ZoneNaming("fast");
    // Array equality has no tolerance, so the row's 0.1 has to arrive as exactly 0.1f.
    EXPECT_EQ(Values(zone), (std::array<float, 6>{0.5f, 1.0f, 0.1f, 0.5f, 0.2f, 0.3f}));
    EXPECT_EQ(zone.TableConfig(), zone.TableConfig());

    zone.OverrideMaxSpeedFactor(2.0f);
    EXPECT_EQ(Values(zone), (std::array<float, 6>{0.5f, 1.0f, 0.1f, 2.0f, 0.2f, 0.3f}));
}

TEST_F(AccelerationZoneSerializedTableConfigTest, ZoneWhoseRowIsMissingUsesItsOwnValues) {
    auto zone = ZoneNaming("missing");
    zone.OverrideZoneLerpEnterDuration(0.25f);
    EXPECT_EQ(zone.TableConfig(), nullptr);
    EXPECT_EQ(Values(zone), (std::array<float, 6>{0.25f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}));
    // NaN is unequal even to itself, so this needs std::isnan instead of an equality check.
    EXPECT_TRUE(std::isnan(zone.MaxSpeedFactorVisual()));
}

TEST_F(AccelerationZoneSerializedTableConfigTest, BlankIdAssertsOnceAndPrintsAsNull) {
    const AccelerationZoneTableConfigId id{""};
    // Counted before the calls below, so the one error belongs to making the id and not to reading
    // it.
    EXPECT_EQ(engine.Console().Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(engine.Console().Contains(": ASSERTED: "));
    EXPECT_EQ(id.ToString(), "<null>");
    EXPECT_FALSE(id.IsValid());
    EXPECT_EQ(id.GetHashCode(), 0);
}

}  // namespace
}  // namespace KalvoraGames::Zelvane
