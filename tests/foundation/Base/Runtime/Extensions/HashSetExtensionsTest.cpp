/*
 * Checks indexed access and bulk insertion on sets, and lookups in dictionaries that may be
 * missing. Missing containers are passed as null pointers, and failed lookups are expected to
 * yield the default value rather than throw.
 */
#include "foundation/Base/Runtime/Extensions/HashSetExtensions.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "foundation/Base/Runtime/Extensions/DictionaryExtensions.h"

namespace {

using KalvoraGames::Base::HashSetExtensions;

TEST(HashSetExtensionsTest, ItemAtIndexLinearWalksTheOrderAndDefaultsOutsideIt) {
    std::set<int> set{10, 20, 30};
    // std::set iterates in sorted order, so index 0 is the smallest element. A result of 0 for
    // index 3 or -1 cannot be told apart from a stored 0.
    EXPECT_EQ(HashSetExtensions::ItemAtIndexLinear(set, 0), 10);
    EXPECT_EQ(HashSetExtensions::ItemAtIndexLinear(set, 2), 30);
    EXPECT_EQ(HashSetExtensions::ItemAtIndexLinear(set, 3), 0);
    EXPECT_EQ(HashSetExtensions::ItemAtIndexLinear(set, -1), 0);
    EXPECT_EQ(HashSetExtensions::ItemAtIndexLinear<std::set<int>>(nullptr, 0), 0);
}

TEST(HashSetExtensionsTest, AddRangeIfNotContainsAddsEachOnce) {
    std::set<int> set{1};
    HashSetExtensions::AddRangeIfNotContains(set, std::vector<int>{1, 2, 2});
    EXPECT_EQ(set, (std::set<int>{1, 2}));
}

TEST(DictionaryExtensionsTest, TryGetValueSafeAcceptsAMissingDictionary) {
    std::map<std::string, int> map{{"a", 1}};
    int value = -1;
    EXPECT_TRUE(KalvoraGames::Base::DictionaryExtensions::TryGetValueSafe(map, std::string("a"), value));
    EXPECT_EQ(value, 1);
    // A failed lookup also overwrites the output, so the 1 from the previous call becomes 0.
    EXPECT_FALSE(KalvoraGames::Base::DictionaryExtensions::TryGetValueSafe(map, std::string("b"), value));
    EXPECT_EQ(value, 0);
    const std::map<std::string, int>* missing = nullptr;
    // Set to a non-zero value so that the reset is visible for a missing dictionary too.
    value = 5;
    EXPECT_FALSE(KalvoraGames::Base::DictionaryExtensions::TryGetValueSafe(missing, std::string("a"), value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(KalvoraGames::Base::DictionaryExtensions::IsNullOrEmpty(missing));
}

}  // namespace
