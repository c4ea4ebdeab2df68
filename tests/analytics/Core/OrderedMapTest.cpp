/*
 * Runs one sequence of adds, a replacement, removals and a clear on OrderedMap at several sizes
 * and compares its key order with a plain vector that is kept in step.
 */
#include "analytics/Core/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Exception.h"

namespace AnalyticsTesting {
namespace {

using Map = KalvoraGames::AnalyticService::OrderedMap<std::string, int>;
// Taken from the map, so the tested sizes follow the limit if it changes.
constexpr int kIndexFrom = static_cast<int>(Map::kIndexFrom);

std::vector<std::string> Keys(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) {
        keys.push_back(key);
    }
    return keys;
}

// Small maps scan their entries, large ones use the hash index: both must answer alike, also
// for a map that grows past the limit and shrinks below it again.
TEST(OrderedMapTest, LookupsOrderAndRemovalsHoldBelowAndAboveTheIndexLimit) {
    // 3 is the smallest size that contains k0, k1 and k2, which the steps below use. Starting at
    // kIndexFrom, two removals and one add leave kIndexFrom - 1 entries, which crosses the limit
    // downwards.
    for (const int size : {3, kIndexFrom - 1, kIndexFrom, kIndexFrom + 5}) {
        SCOPED_TRACE(size);
        Map map;
        std::vector<std::string> expected;
        for (int i = 0; i < size; ++i) {
            map.Add("k" + std::to_string(i), i);
            expected.push_back("k" + std::to_string(i));
        }
        EXPECT_THROW(map.Add("k0", 0), Engine::ArgumentException);
        map.Set("k1", 100);
        ASSERT_NE(map.Find("k1"), nullptr);
        EXPECT_EQ(*map.Find("k1"), 100);
        EXPECT_TRUE(map.Remove("k0"));
        EXPECT_TRUE(map.Remove("k2"));
        EXPECT_FALSE(map.Remove("k2"));
        // Position 2 has to go first, since erasing position 0 would move k2 to position 1.
        expected.erase(expected.begin() + 2);
        expected.erase(expected.begin());
        map.Add("late", -1);
        expected.push_back("late");
        EXPECT_EQ(Keys(map), expected);
        // The removals moved these entries up, so a stale position would return a neighbour's
        // value.
        for (int i = 3; i < size; ++i) {
            ASSERT_NE(map.Find("k" + std::to_string(i)), nullptr);
            EXPECT_EQ(*map.Find("k" + std::to_string(i)), i);
        }
        EXPECT_EQ(map.At("late"), -1);
        EXPECT_FALSE(map.ContainsKey("k0"));
        map.Clear();
        EXPECT_FALSE(map.ContainsKey("late"));
        // A key left behind by Clear() would make this Add throw as a duplicate.
        map.Add("late", 1);
        EXPECT_EQ(Keys(map), std::vector<std::string>{"late"});
    }
}

}  // namespace
}  // namespace AnalyticsTesting
