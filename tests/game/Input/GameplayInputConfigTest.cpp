/*
 * Checks how a steering sensor narrower than the screen turns a finger's screen fraction into a
 * track position from 0 to 1.
 */
#include "game/Scripts/Input/GameplayInputConfig.h"

#include <gtest/gtest.h>

namespace {

using KalvoraGames::Zelvane::GameplayInputConfig;

TEST(GameplayInputConfigTest, MapsTheSensorOntoTheTrackWithDeadBandsAtTheEdges) {
    struct Case {
        float sensorWidth;
        float screenFraction;
        float position;
    };
    // A width of 0.8 leaves 0.1 free at each edge, so 0.3 gives (0.3 - 0.1) / 0.8 = 0.25; a zero
    // width gives 0.
    const Case cases[] = {
        {0.8f, 0.0f, 0.0f}, {0.8f, 0.1f, 0.0f},  {0.8f, 0.3f, 0.25f}, {0.8f, 0.5f, 0.5f},
        {0.8f, 0.9f, 1.0f}, {0.8f, 0.95f, 1.0f}, {1.0f, 0.0f, 0.0f},  {1.0f, 0.25f, 0.25f},
        {1.0f, 1.0f, 1.0f}, {0.0f, 0.5f, 0.0f},  {0.0f, 1.0f, 0.0f},
    };
    for (const auto& c : cases) {
        GameplayInputConfig config;
        config.YawSensorWidth = c.sensorWidth;
        EXPECT_NEAR(config.ScreenFractionToPosition(c.screenFraction), c.position, 1e-5f)
            << "sensor " << c.sensorWidth << " at " << c.screenFraction;
    }
}

}  // namespace
