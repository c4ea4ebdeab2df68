/*
 * Tests that an acceleration zone refuses bad durations when it is built, and that Simulate moves
 * its influence between 0 and 1 depending on whether the given position lies within the bounds.
 * The influence carries over from one Simulate call to the next, so the steps of the second test
 * depend on their order.
 */
#include "game/Scripts/TrackZone/AccelerationZone/AccelerationZone.h"

#include <gtest/gtest.h>

#include "game/Scripts/GameException.h"
#include "tests/game/Airplane/Physics/FlightTestRig.h"
#include "tests/support/TestEngine.h"

namespace KalvoraGames::Zelvane {
namespace {

TEST(AccelerationZoneTest, RefusesNonPositiveDurationsEnterFirst) {
    struct Case {
        float enter;
        float exit;
        const char* message;
    };
    // Both durations are bad in the first case, and the enter message has to win.
    for (const Case& c : {Case{0.0f, 0.0f, AccelerationZone::InvalidEnterDurationMessage},
                          Case{-1.0f, 1.0f, AccelerationZone::InvalidEnterDurationMessage},
                          Case{1.0f, 0.0f, AccelerationZone::InvalidExitDurationMessage}}) {
        const auto zone = FlightTestRig::Zone({0.1f, 0.2f}, c.enter, c.exit, 0.5f);
        EXPECT_STREQ(AccelerationZone::FindInvalidDuration(zone), c.message);
        try {
            AccelerationZone accelerationZone(zone);
            ADD_FAILURE() << "accepted " << c.enter << " / " << c.exit;
        } catch (const GameException& exception) {
            EXPECT_STREQ(exception.what(), c.message);
        }
    }
}

TEST(AccelerationZoneTest, BoundsAreInsideOnceEnteredAndInfluenceIsClamped) {
    AccelerationZone zone(FlightTestRig::Zone({0.1f, 0.2f}, 0.5f, 1.0f, 0.5f));
    zone.Simulate(0.1f, 10.0f);  // exactly at the start counts as inside
    // 10 s against an enter duration of 0.5 s would give 20 without the clamp.
    EXPECT_FLOAT_EQ(zone.AffectionNormalized(), 1.0f);
    EXPECT_FLOAT_EQ(zone.AirplaneMaxSpeedModifierDelta(), 0.5f);
    zone.Simulate(0.3f, 0.5f);
    // Half of the 1 s exit duration takes the influence from 1 down to 0.5.
    EXPECT_FLOAT_EQ(zone.AffectionNormalized(), 0.5f);
    zone.Simulate(0.3f, 10.0f);
    EXPECT_FLOAT_EQ(zone.AffectionNormalized(), 0.0f);
    // Only the bounds decide: other durations and another factor still make the same zone.
    EXPECT_TRUE(zone.IsSameZone(FlightTestRig::Zone({0.1f, 0.2f}, 1.0f, 1.0f, 0.0f)));
    EXPECT_FALSE(zone.IsSameZone(FlightTestRig::Zone({0.1f, 0.21f}, 1.0f, 1.0f, 0.0f)));
}

}  // namespace
}  // namespace KalvoraGames::Zelvane
