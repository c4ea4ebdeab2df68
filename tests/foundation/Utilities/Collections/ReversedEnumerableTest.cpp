/*
 * Checks walking a vector from its last element to its first, both through the explicit MoveNext,
 * Current and Reset protocol and through a range-based for loop. The explicit tests share a helper
 * that collects what an enumerator still has to give.
 */
#include "foundation/Utilities/Collections/ReversedEnumerable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Utilities::Collections::ReversedEnumerable;
using Utilities::Collections::ReversedEnumerator;

// Takes the enumerator by reference so that the caller's own object ends up exhausted, which the
// later MoveNext and Reset checks depend on.
std::vector<std::string> Drain(ReversedEnumerator<std::string>& e) {
    std::vector<std::string> out;
    while (e.MoveNext()) {
        out.push_back(e.Current());
    }
    return out;
}

TEST(ReversedEnumeratorTest, YieldsLastToFirstStaysExhaustedAndRestartsAfterReset) {
    std::vector<std::string> list{"x", "y", "z"};
    ReversedEnumerator<std::string> e(list);
    EXPECT_THAT(Drain(e), ::testing::ElementsAre("z", "y", "x"));
    EXPECT_FALSE(e.MoveNext());
    EXPECT_FALSE(e.MoveNext());
    e.Reset();
    EXPECT_THAT(Drain(e), ::testing::ElementsAre("z", "y", "x"));
}

TEST(ReversedEnumeratorTest, ReadsTheListAtTheTimeOfTheRead) {
    std::vector<std::string> list{"x", "y"};
    ReversedEnumerator<std::string> e(list);
    ASSERT_TRUE(e.MoveNext());
    // The write comes after MoveNext but before Current, so a value cached while advancing would
    // still read "y" and fail.
    list[1] = "changed";
    EXPECT_EQ(e.Current(), "changed");
}

TEST(ReversedEnumerableTest, RangeForWalksBackwards) {
    std::vector<int> list{1, 2, 3};
    std::vector<int> seen;
    for (int v : ReversedEnumerable<int>(list)) {
        seen.push_back(v);
    }
    EXPECT_THAT(seen, ::testing::ElementsAre(3, 2, 1));
    std::vector<int> empty;
    // An empty list must end the loop before its first pass; entering the body is itself the
    // failure.
    for ([[maybe_unused]] int v : ReversedEnumerable<int>(empty)) {
        ADD_FAILURE();
    }
}

}  // namespace
