/*
 * Checks that the search over an ascending vector returns the index i whose neighbours i and i + 1
 * enclose the item. A table pins exact indices, including values beyond the ends, and a sweep over
 * ints checks the enclosing property itself.
 */
#include "foundation/Utilities/Collections/BinarySearch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using KalvoraGames::Zelvane::Utilities::BinarySearch;

// The expected index stops at size - 2, so i + 1 stays readable: item 3 in {1, 2, 3} gives 1, not
// 2. One element gives 0 and an empty array -1.
struct NearestCase {
    std::vector<float> array;
    float item;
    int expected;
};

TEST(BinarySearchTest, FindNearestGivesTheLowerBracketingIndex) {
    const NearestCase cases[] = {
        {{1, 2, 3}, 3, 1},
        {{1, 2, 3}, 2.5f, 1},
        {{1, 2, 3}, 0, 0},
        {{1, 2, 3, 4}, 4, 2},
        {{1, 2, 3, 4}, 1.5f, 0},
        {{1, 2, 3, 4}, 3.2f, 2},
        {{1, 2, 3, 4, 5, 6, 7, 8}, 6.5f, 5},
        {{5}, 1, 0},
        // Outside the searchable range: the search stays inside the array.
        {{1, 2, 3}, 3.5f, 1},
        {{1, 2, 3, 4}, 100, 2},
        {{5}, 5, 0},
        {{5}, 9, 0},
        {{}, 1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BinarySearch::FindNearest(c.array, c.item), c.expected)
            << "item " << c.item << " over " << c.array.size() << " elements";
    }
}

TEST(BinarySearchTest, FindNearestWorksForAnyComparableType) {
    std::vector<int> values{10, 20, 30, 40, 50};
    // The sweep stops before 50. An exact hit such as 20 passes with index 0 or 1, since both
    // pairs enclose it.
    for (int item = 10; item < 50; ++item) {
        int i = BinarySearch::FindNearest(values, item);
        EXPECT_LE(values[i], item);
        EXPECT_GE(values[i + 1], item);
    }
}

}  // namespace
