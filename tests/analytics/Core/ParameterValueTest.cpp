/*
 * Checks the two value types that event parameters are built from. The cases fix the text each
 * kind of ParameterValue turns into, show that equality depends on the stored kind as well as the
 * number, and cover the order and key rules of ParameterMap. Nothing here needs an engine or a
 * service, so the tests share no state and run in any order.
 */
#include "analytics/Core/ParameterValue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>

#include "analytics/Core/IAnalyticsService.h"
#include "analytics/Core/ParameterMap.h"

namespace KalvoraGames::AnalyticService {
namespace {

static_assert(std::is_abstract_v<IAnalyticsService>);

struct TextCase {
    ParameterValue value;
    std::string text;
};

TEST(ParameterValueTest, DefaultTextOfEveryKind) {
    const TextCase cases[] = {
        {ParameterValue(), ""},
        {ParameterValue(true), "True"},
        {ParameterValue(false), "False"},
        {ParameterValue(3), "3"},
        {ParameterValue(std::int64_t{-9000000000}), "-9000000000"},
        {ParameterValue(45.0f), "45"},
        {ParameterValue(0.5f), "0.5"},
        {ParameterValue(0.1f), "0.1"},
        {ParameterValue(2.25), "2.25"},
        {ParameterValue("win"), "win"},
        {ParameterValue(ParameterMap{{"a", 1}, {"b", "x"}}), "{\"a\":1,\"b\":\"x\"}"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(c.value.ToString(), c.text);
    }
}

TEST(ParameterValueTest, KindsStayApartInComparison) {
    EXPECT_EQ(ParameterValue(3), ParameterValue(3));
    // An int 3 and a float 3.0f differ although a whole float prints without a fraction, as 45.0f
    // gives "45" above. Equal text therefore doesn't mean equal values.
    EXPECT_NE(ParameterValue(3), ParameterValue(3.0f));
    EXPECT_NE(ParameterValue(3), ParameterValue(std::int64_t{3}));
    EXPECT_NE(ParameterValue("3"), ParameterValue(3));
    EXPECT_EQ(ParameterValue(ParameterMap{{"a", 1}}), ParameterValue(ParameterMap{{"a", 1}}));
    EXPECT_TRUE(ParameterValue(nullptr).IsNull());
}

TEST(ParameterMapTest, EnumeratesInInsertionOrderAndSetKeepsThePosition) {
    ParameterMap map{{"z", 1}, {"a", 2}, {"m", 3}};
    // Replacing the value of an existing key leaves it in second place, while the new key "b" goes
    // to the end.
    map.Set("a", "two");
    map.Set("b", 4);
    std::string order;
    for (const auto& [key, value] : map) {
        order += key + "=" + value.ToString() + ";";
    }
    EXPECT_EQ(order, "z=1;a=two;m=3;b=4;");
    EXPECT_TRUE(map.Remove("a"));
    EXPECT_EQ(map.At("b"), ParameterValue(4));
    EXPECT_EQ(map.size(), 3u);
}

TEST(ParameterMapTest, AddingARepeatedKeyFailsNamingIt) {
    ParameterMap map{{"k", 1}};
    try {
        map.Add("k", 2);
        // Reached only if Add accepts the repeated key; without it the test would pass with no
        // exception thrown.
        FAIL() << "no error";
    } catch (const Engine::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "An item with the same key has already been added. Key: k");
    }
}

}  // namespace
}  // namespace KalvoraGames::AnalyticService
