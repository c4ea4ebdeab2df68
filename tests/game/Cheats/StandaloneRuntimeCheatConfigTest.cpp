/*
 * Checks the keyboard cheats with key states supplied by the test instead of real input. The
 * config is given a function that answers whether a key is held or was pressed this frame, and it
 * asks again on each engine frame until it is disposed. Held keys change the speed and pressed
 * keys flip switches.
 */
#include "game/Scripts/Cheats/StandaloneRuntimeCheatConfig.h"

#include <gtest/gtest.h>

#include <set>

#include "game/Scripts/Cheats/NullCheatConfig.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace KalvoraGames::Zelvane;

class StandaloneRuntimeCheatConfigTest : public ::testing::Test {
protected:
    std::unique_ptr<StandaloneRuntimeCheatConfig> Make() {
        return std::make_unique<StandaloneRuntimeCheatConfig>([this](ECheatKey key, bool pressedThisFrame) {
            return pressedThisFrame ? _pressed.contains(key) : _held.contains(key);
        });
    }
    // Runs one frame with the keys as given; keys pressed count only in that frame.
    void Frame(std::set<ECheatKey> held, std::set<ECheatKey> pressed = {}) {
        _held = std::move(held);
        _pressed = std::move(pressed);
        _engine.Step();
        _pressed.clear();
    }

    Testing::TestEngine _engine;
    std::set<ECheatKey> _held;
    std::set<ECheatKey> _pressed;
};

TEST_F(StandaloneRuntimeCheatConfigTest, HeldKeysChangeTheSpeedOncePerFrameWithinItsBounds) {
    // The key is set before Make because the constructor already reads the keys once.
    _held = {ECheatKey::Q};
    auto cheats = Make();
    EXPECT_FLOAT_EQ(cheats->SpeedMultiplier(), 5.0f) << "the first check runs at construction";
    std::vector<float> speeds;
    for (const auto& keys : {std::set{ECheatKey::Q}, std::set{ECheatKey::Q}, std::set{ECheatKey::W},
                             std::set{ECheatKey::W}, std::set{ECheatKey::W}, std::set{ECheatKey::W}}) {
        Frame(keys);
        speeds.push_back(cheats->SpeedMultiplier());
    }
    // Q adds 5 and W takes 5 away. The fifth frame would go from 5 to 0 but stops at the lower
    // bound 1, and the sixth stays there.
    EXPECT_EQ(speeds, (std::vector<float>{10, 15, 10, 5, 1, 1}));
    // One warning comes from construction and six from the frames, so a change that ends at the
    // same bounded value is logged too.
    EXPECT_EQ(_engine.Console().Count(Engine::LogType::Warning), 7u);
    EXPECT_TRUE(_engine.Console().Contains(Engine::LogType::Warning, "CHEAT: changed SpeedMultiplier: 15"));
}

TEST_F(StandaloneRuntimeCheatConfigTest, PressedKeysToggleTheSwitchesAndDisposeStopsTheLoop) {
    auto cheats = Make();
    Frame({}, {ECheatKey::E});
    EXPECT_TRUE(cheats->IsPlayerIndestructible());
    EXPECT_TRUE(
        _engine.Console().Contains(Engine::LogType::Warning, "CHEAT: changed IsPlayerIndestructible: True"));
    // Both switches flip in one frame, so handling one key must not skip the other.
    Frame({}, {ECheatKey::E, ECheatKey::R});
    EXPECT_FALSE(cheats->IsPlayerIndestructible());
    EXPECT_TRUE(cheats->IsAnimationPaused());

    cheats->Dispose();
    cheats->Dispose();
    Frame({ECheatKey::Q}, {ECheatKey::R});
    EXPECT_TRUE(cheats->IsAnimationPaused());
    // The speed is still 0, below the lower bound of 1, because the bound is applied only when a
    // key changes the speed.
    EXPECT_FLOAT_EQ(cheats->SpeedMultiplier(), 0.0f);

    cheats.reset();
    Frame({ECheatKey::Q});  // nothing left runs
}

TEST(NullCheatConfigTest, NothingIsEverOn) {
    const NullCheatConfig cheats;
    EXPECT_FLOAT_EQ(cheats.SpeedMultiplier(), 0.0f);
    EXPECT_FALSE(cheats.IsPlayerIndestructible());
    EXPECT_FALSE(cheats.IsAnimationPaused());
}

}  // namespace
