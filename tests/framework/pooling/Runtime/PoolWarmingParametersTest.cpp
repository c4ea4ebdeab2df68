/*
 * Checks the table of counts per key that pre-warming takes: Add sums the counts of a key, Set
 * overwrites them, and enumeration follows the order in which the keys first came in.
 */
#include "framework/pooling/Runtime/PoolWarmingParameters.h"

#include <gtest/gtest.h>

#include "engine/Core/Exception.h"

namespace PoolTests {
namespace {

using KalvoraGames::Pooling::KeyCapacityPair;
using KalvoraGames::Pooling::PoolWarmingParameters;

TEST(PoolWarmingParametersTest, AddAccumulatesWhileSetReplaces) {
    PoolWarmingParameters parameters;
    parameters.Add("a", 2);
    parameters.Add({"b", 1});
    parameters.Add("a", 3);
    EXPECT_EQ(parameters["a"], 5);
    parameters.Set("a", 1);
    EXPECT_EQ(parameters["a"], 1);
    EXPECT_EQ(parameters.Count(), 2);
    EXPECT_EQ(parameters.MaxMillisToYieldPreWarm, 10);
    // Reading an unknown key is an error and does not insert a zero entry, unlike operator[] of
    // std::map.
    EXPECT_THROW((void)parameters["zzz"], Engine::ArgumentException);
}

TEST(PoolWarmingParametersTest, EnumeratesPairsInTheOrderKeysCameIn) {
    PoolWarmingParameters parameters;
    parameters.Add("b", 1);
    parameters.Add("a", 2);
    parameters.Add("b", 1);
    std::vector<KeyCapacityPair> pairs(parameters.begin(), parameters.end());
    // The second Add raises b from 1 to 2 but leaves it in first place.
    EXPECT_EQ(pairs, (std::vector<KeyCapacityPair>{{"b", 2}, {"a", 2}}));
    EXPECT_EQ(parameters.Keys(), (std::vector<std::string>{"b", "a"}));

    EXPECT_FALSE(parameters.Remove(PoolWarmingParameters::KeyValuePair{"a", 3}));  // the pair must match
    EXPECT_TRUE(parameters.Contains({"a", 2}));
    EXPECT_TRUE(parameters.Remove(PoolWarmingParameters::KeyValuePair{"a", 2}));
    std::vector<PoolWarmingParameters::KeyValuePair> copy{{"x", 0}};
    // Copying starts at index 1 of the target, so x stays and the vector grows.
    parameters.CopyTo(copy, 1);
    EXPECT_EQ(copy, (std::vector<PoolWarmingParameters::KeyValuePair>{{"x", 0}, {"b", 2}}));
    int value = -1;
    EXPECT_FALSE(parameters.TryGetValue("a", value));
    // A failed lookup overwrites the -1 with 0.
    EXPECT_EQ(value, 0);
}

}  // namespace
}  // namespace PoolTests
