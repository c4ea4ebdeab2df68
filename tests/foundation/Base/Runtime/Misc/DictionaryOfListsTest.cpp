/*
 * Checks a map from a key to a list of values. Adding creates the list when needed and appends in
 * order, removal takes one value at a time, and lookups tell a missing key from an empty list.
 */
#include "foundation/Base/Runtime/Misc/DictionaryOfLists.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using KalvoraGames::Base::DictionaryOfLists;
using ::testing::ElementsAre;

TEST(DictionaryOfListsTest, AddCreatesListsAndAppendsInOrder) {
    DictionaryOfLists<std::string, int> lists;
    lists.Add("a", 1);
    lists.Add("a", std::vector<int>{2, 3});
    EXPECT_THAT(lists["a"], ElementsAre(1, 2, 3));
    EXPECT_THROW((void)lists["missing"], std::out_of_range);

    const std::vector<int>* found = nullptr;
    EXPECT_FALSE(lists.TryGetValue("missing", found));
    EXPECT_EQ(found, nullptr);
    ASSERT_TRUE(lists.TryGetValue("a", found));
    EXPECT_THAT(*found, ElementsAre(1, 2, 3));
}

TEST(DictionaryOfListsTest, TryRemoveTakesTheFirstOccurrenceAndKeepsTheEmptyKey) {
    DictionaryOfLists<std::string, int> lists(4);
    lists.Set("k", {5, 6, 5});
    EXPECT_TRUE(lists.TryRemove("k", 5));
    EXPECT_THAT(lists["k"], ElementsAre(6, 5));
    // A value that is not in the list and a key that is not in the map both give false, not an
    // exception.
    EXPECT_FALSE(lists.TryRemove("k", 9));
    EXPECT_FALSE(lists.TryRemove("other", 5));
    EXPECT_TRUE(lists.TryRemove("k", 6));
    EXPECT_TRUE(lists.TryRemove("k", 5));
    // Taking the last value leaves the key in place with an empty list; Clear is what drops the
    // key.
    EXPECT_TRUE(lists.ContainsKey("k"));
    EXPECT_TRUE(lists["k"].empty());
    lists.Clear();
    EXPECT_FALSE(lists.ContainsKey("k"));
}

}  // namespace
