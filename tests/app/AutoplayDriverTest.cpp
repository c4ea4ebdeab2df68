#include "app/AutoplayDriver.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/Loop/Time.h"
#include "tests/support/TestEngine.h"

namespace AutoplayDriverTests {

TEST(AutoplayDriverTest, ALobbyThatNeverShowsIsGivenUpAfterItsTimeOut) {
    Testing::TestEngine engine;
    std::ostringstream progress;
    App::AutoplayDriver driver(3, &progress);
    int frames = 0;
    for (; frames < 10000 && !driver.Done(); ++frames) {
        driver.BeforeFrame();
        engine.Step();
    }
    EXPECT_TRUE(driver.Done());
    EXPECT_TRUE(driver.GaveUp());
    EXPECT_TRUE(driver.Results().empty());
    EXPECT_NEAR(Engine::Time::time(), App::AutoplayDriver::kLobbyTimeout, 0.1f);
    EXPECT_EQ(progress.str(), "autoplay: gave up waiting for the lobby after 60 s of simulated time\n");
    EXPECT_EQ(driver.Summary(),
              "  level  place  race time  crashes\n  0 levels of 3 finished, 0.00 s racing, 0 crashes\n");
}

}  // namespace AutoplayDriverTests
