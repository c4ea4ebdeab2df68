/*
 * Checks vectors used as lists and as queues, plus the emptiness tests for stacks. Reading the
 * first or last element tolerates missing or empty input, whereas queue access treats an empty
 * list as an error.
 */
#include "foundation/Base/Runtime/Extensions/ListExtensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stack>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/Base/Runtime/Extensions/StackExtensions.h"

namespace {

using KalvoraGames::Base::ListExtensions;

TEST(ListExtensionsTest, MissingOrEmptyListsGiveDefaults) {
    const std::vector<std::string>* missing = nullptr;
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(missing));
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(std::vector<int>{}));
    // A missing list gives a default-constructed element, so callers cannot tell it from a stored
    // default.
    EXPECT_EQ(ListExtensions::First(missing), "");
    EXPECT_EQ(ListExtensions::Last(std::vector<int>{}), 0);
    EXPECT_EQ(ListExtensions::Last(std::vector<int>{4, 5}), 5);
}

TEST(ListExtensionsTest, QueueAccessTakesFromTheFrontAndFailsOnEmpty) {
    std::vector<int> list;
    ListExtensions::Enqueue(list, 1);
    ListExtensions::Enqueue(list, 2);
    // Peek leaves the element in place, so the following Dequeue returns the same 1 and only 2
    // remains.
    EXPECT_EQ(ListExtensions::Peek(list), 1);
    EXPECT_EQ(ListExtensions::Dequeue(list), 1);
    EXPECT_THAT(list, ::testing::ElementsAre(2));
    list.clear();
    // Unlike First and Last, these throw on an empty list.
    EXPECT_THROW(ListExtensions::Dequeue(list), std::out_of_range);
    EXPECT_THROW(ListExtensions::Peek(list), std::out_of_range);
}

TEST(StackExtensionsTest, EmptinessOfPresentAndMissingStacks) {
    std::stack<int> stack;
    EXPECT_TRUE(KalvoraGames::Base::StackExtensions::IsEmpty(stack));
    stack.push(1);
    EXPECT_FALSE(KalvoraGames::Base::StackExtensions::IsNullOrEmpty(&stack));
    EXPECT_TRUE(KalvoraGames::Base::StackExtensions::IsNullOrEmpty<std::stack<int>>(nullptr));
}

}  // namespace
