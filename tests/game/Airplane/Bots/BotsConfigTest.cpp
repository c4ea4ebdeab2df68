/*
 * Parses a small JSON document into a BotsConfig and checks which values come from the text and
 * which stay at their defaults. The reader fills an object that already exists, so a key missing
 * from the JSON leaves its member as constructed.
 */
#include "game/Scripts/Airplane/Bots/BotsConfig.h"

#include <gtest/gtest.h>

#include "engine/Serialization/Json.h"
#include "engine/Serialization/JsonReader.h"
#include "game/Scripts/Airplane/Bots/SimpleAiBotConfig.h"
#include "tests/support/TestEngine.h"

namespace KalvoraGames::Zelvane {
namespace {

TEST(BotsConfigTest, ReadsEachEntryAsTheKindItsTypeNames) {
    Testing::TestEngine engine;
    const auto document = Engine::Json::parse(R"({
        "BotsPerLevelCount": 3,
        "Configs": [
            {"AirplaneConfigId": {"ViewId": "view_a", "PhysId": "phys_a"}, "YawMinMax": [-0.5, 0.5]},
            {"Type": "SimpleAiBotConfig", "RandomNoiseWeightChangeDelay": 2,
             "TrackProgressWeightCurve": {"keys": [{"time": 0, "value": 1}]}}
        ]})");
    BotsConfig config;
    Engine::JsonReader(document, "BotsConfig.json").Read(config);

    EXPECT_EQ(config.BotsPerLevelCount, 3);
    // The JSON has no BotsPerLevelPoolCount, so 10 is the default.
    EXPECT_EQ(config.BotsPerLevelPoolCount, 10);
    ASSERT_EQ(config.Configs.size(), 2u);
    // An entry without a Type key falls back to the base kind.
    EXPECT_STREQ(config.Configs[0]->KindName(), "BotConfig");
    EXPECT_EQ(config.Configs[0]->AirplaneConfigId.PhysId.ToString(), "phys_a");
    EXPECT_FLOAT_EQ(config.Configs[0]->YawMinMax.x, -0.5f);
    EXPECT_FLOAT_EQ(config.Configs[0]->AccelerationMinMax.y, 1.0f);  // default kept
    const auto* simple = dynamic_cast<const SimpleAiBotConfig*>(config.Configs[1].get());
    ASSERT_NE(simple, nullptr);
    EXPECT_FLOAT_EQ(simple->RandomNoiseWeightChangeDelay, 2.0f);
    // A single key at time 0 makes the curve constant: at 0.5, past that key, it still gives 1.
    EXPECT_FLOAT_EQ(simple->TrackProgressWeightCurve.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(simple->YawMinMax.x, -1.0f);
}

}  // namespace
}  // namespace KalvoraGames::Zelvane
