/*
 * Checks walking a list through a copy, so that a callback may change the list during the walk.
 * The copy is let go when the walk ends, and a walk started inside another has its own.
 */
#include "foundation/Base/Runtime/Misc/ListSnapshot.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace KalvoraGames::Base {
namespace {

TEST(ListSnapshotTest, AWalkSeesTheListAsItWasAndKeepsNothingAliveAfterwards) {
    std::vector<std::shared_ptr<int>> list{std::make_shared<int>(1), std::make_shared<int>(2),
                                           std::make_shared<int>(3)};
    // Watches item 1 without owning it. Once the callback has erased it from the list, the copy is
    // its last owner, so expiry proves the copy was dropped.
    const std::weak_ptr<int> first = list.front();
    ListSnapshot<std::shared_ptr<int>> snapshot;
    std::vector<int> seen;
    snapshot.ForEach(list, [&](const std::shared_ptr<int>& item) {
        seen.push_back(*item);
        if (*item == 1) {
            list.erase(list.begin());  // the walk goes on over the copy
            list.push_back(std::make_shared<int>(4));
        }
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(first.expired()) << "the copy still holds a removed item";
}

TEST(ListSnapshotTest, AWalkFromInsideAWalkTakesItsOwnCopy) {
    const std::vector<int> outer{1, 2};
    const std::vector<int> inner{7, 8, 9};
    ListSnapshot<int> snapshot;
    std::vector<int> seen;
    snapshot.ForEach(outer, [&](int item) {
        seen.push_back(item);
        // With one buffer for both walks, this inner one would disturb the outer copy before it
        // reaches 2.
        snapshot.ForEach(inner, [&](int nested) { seen.push_back(nested); });
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 7, 8, 9, 2, 7, 8, 9}));
}

}  // namespace
}  // namespace KalvoraGames::Base
