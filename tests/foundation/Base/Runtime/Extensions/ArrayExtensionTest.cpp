/*
 * Pins down the list helpers of ArrayExtension: random order and choice, element access, editing,
 * filling, iteration and comparison of engine objects. The random helpers accept a callable that
 * receives a lower and an upper bound, so most tests pass fixed draws and count or record the
 * calls. Shuffle, InsertExclusive and EnsureLength change the vector they are given, while
 * RemoveAt returns its result and leaves the input alone. The last test draws from the engine's
 * global random state instead, so there the order of seeding, shuffling and picking matters.
 */
#include "foundation/Base/Runtime/Extensions/ArrayExtension.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Object.h"
#include "engine/Core/Ref.h"

namespace {

using KalvoraGames::Base::ArrayExtension;
using ::testing::ElementsAre;

TEST(ArrayExtensionTest, ShuffleSwapsFromTheBackWithTheDrawnIndex) {
    std::vector<char> drawnZero{'a', 'b', 'c', 'd'};
    // A draw of 0 swaps the last open slot with the first: abcd becomes dbca, then cbda, then
    // bcda.
    ArrayExtension::Shuffle(drawnZero, [](int, int) { return 0; });
    EXPECT_THAT(drawnZero, ElementsAre('b', 'c', 'd', 'a'));

    std::vector<char> drawnLast{'a', 'b', 'c', 'd'};
    std::vector<int> maxima;
    // The upper bound is exclusive and shrinks with the open part of the list. Drawing max - 1
    // swaps a slot with itself, so the order stays, and no draw is made for the final single slot.
    ArrayExtension::Shuffle(drawnLast, [&](int, int max) {
        maxima.push_back(max);
        return max - 1;
    });
    EXPECT_THAT(drawnLast, ElementsAre('a', 'b', 'c', 'd'));
    EXPECT_THAT(maxima, ElementsAre(4, 3, 2));
}

TEST(ArrayExtensionTest, ShuffleLeavesShortListsWithoutDrawing) {
    int draws = 0;
    // The comma expression counts the call and still returns 0.
    auto random = [&](int, int) { return ++draws, 0; };
    std::vector<int> empty;
    std::vector<int> single{7};
    ArrayExtension::Shuffle(empty, random);
    ArrayExtension::Shuffle(single, random);
    EXPECT_EQ(draws, 0);
    EXPECT_THAT(single, ElementsAre(7));
}

TEST(ArrayExtensionTest, RandomObjectDrawsOnceOverTheCountAndNotForAnEmptyList) {
    int draws = 0;
    int seenMax = -1;
    auto random = [&](int, int max) {
        ++draws;
        seenMax = max;
        return 2;
    };
    // An empty list gives a default-constructed element, and the random source must not be
    // consulted.
    EXPECT_EQ(ArrayExtension::RandomObject(std::vector<std::string>{}, random), "");
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(ArrayExtension::RandomObject(std::vector<std::string>{"x", "y", "z"}, random), "z");
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(seenMax, 3);
}

TEST(ArrayExtensionTest, FirstLastAndRemoveAtHandleEmptyAndOutOfRange) {
    std::vector<int> values{1, 2, 3};
    EXPECT_EQ(ArrayExtension::FirstObject(values), 1);
    EXPECT_EQ(ArrayExtension::LastObject(values), 3);
    EXPECT_EQ(ArrayExtension::FirstObject(std::vector<int>{}), 0);
    EXPECT_THAT(ArrayExtension::RemoveAt(values, 1), ElementsAre(1, 3));
    // The index equals the size, so it is out of range and a full copy comes back. The 2 is
    // present again because the call before did not touch values.
    EXPECT_THAT(ArrayExtension::RemoveAt(values, 3), ElementsAre(1, 2, 3));
    EXPECT_THAT(ArrayExtension::RemoveAt(values, -1), ElementsAre(1, 2, 3));
}

TEST(ArrayExtensionTest, DiffKeepsOrderAndDuplicates) {
    // The difference runs both ways: first 1, 2, 2, which the second list lacks, then 4, which the
    // first lacks. The shared 3 drops out.
    EXPECT_THAT(ArrayExtension::Diff(std::vector<int>{1, 2, 2, 3}, std::vector<int>{3, 4}),
                ElementsAre(1, 2, 2, 4));
}

TEST(ArrayExtensionTest, EnsureLengthKeepsAFittingArrayAndOtherwiseReplacesIt) {
    std::vector<int> five{1, 2, 3, 4, 5};
    // With true, a longer array is good enough, so five elements satisfy a length of 3.
    ArrayExtension::EnsureLength(five, 3, true);
    EXPECT_THAT(five, ElementsAre(1, 2, 3, 4, 5));
    // With false the length must match exactly, so the array is replaced by three zeros and the
    // old values are lost.
    ArrayExtension::EnsureLength(five, 3, false);
    EXPECT_THAT(five, ElementsAre(0, 0, 0));
    ArrayExtension::EnsureLength(five, 3, false);
    // The marker 9 shows that an array of exactly the right length is kept rather than cleared.
    five[0] = 9;
    EXPECT_THAT(ArrayExtension::EnsureLength(five, 3, false), ElementsAre(9, 0, 0));
}

TEST(ArrayExtensionTest, InsertExclusiveClampsTheIndexAndRefusesDuplicates) {
    std::vector<int> list{1, 2, 3};
    // Index 10 is clamped to the end and -5 to the front, giving 0, 1, 2, 3, 4. The 2 is then
    // refused because it is already in the list.
    EXPECT_TRUE(ArrayExtension::InsertExclusive(list, 10, 4));
    EXPECT_TRUE(ArrayExtension::InsertExclusive(list, -5, 0));
    EXPECT_FALSE(ArrayExtension::InsertExclusive(list, 1, 2));
    EXPECT_THAT(list, ElementsAre(0, 1, 2, 3, 4));

    EXPECT_FALSE(ArrayExtension::AddExclusive(list, 4));
    // The list is checked as it grows: 4 is present, the first 5 is appended, and the second 5
    // then counts as a duplicate.
    ArrayExtension::AddRangeExclusive(list, {4, 5, 5});
    EXPECT_THAT(list, ElementsAre(0, 1, 2, 3, 4, 5));
}

TEST(ArrayExtensionTest, InitWithAndFillWithTakeAValueAGeneratorOrAnIndexFunction) {
    std::vector<int> list{9, 9};
    EXPECT_THAT(ArrayExtension::InitWith(list, 7, 3), ElementsAre(7, 7, 7));
    int next = 0;
    EXPECT_THAT(ArrayExtension::InitWith(
                    list, [&] { return ++next; }, 3),
                ElementsAre(1, 2, 3));
    EXPECT_THAT(ArrayExtension::InitWith(
                    list, [](int i) { return i * 10; }, 2),
                ElementsAre(0, 10));

    std::vector<int> array(3);
    EXPECT_THAT(ArrayExtension::FillWith(array, [](int i) { return i + 1; }), ElementsAre(1, 2, 3));

    // Second dimension outer, first inner.
    std::vector<std::vector<int>> grid(2, std::vector<int>(2));
    // Cells are visited as [0][0], [1][0], [0][1], [1][1], so the counter puts 0 and 2 in the
    // first row.
    int order = 0;
    ArrayExtension::FillWith(grid, [&] { return order++; });
    EXPECT_THAT(grid, ElementsAre(ElementsAre(0, 2), ElementsAre(1, 3)));
    ArrayExtension::FillWith(grid, [](int i, int j) { return i * 10 + j; });
    EXPECT_THAT(grid, ElementsAre(ElementsAre(0, 1), ElementsAre(10, 11)));
}

TEST(ArrayExtensionTest, ForEachStopsAfterTheFirstTrue) {
    std::vector<int> seen;
    ArrayExtension::ForEach(std::vector<int>{1, 2, 3, 4}, [&](int v) {
        seen.push_back(v);
        return v == 2;
    });
    EXPECT_THAT(seen, ElementsAre(1, 2));
    // Calling an empty std::function would throw std::bad_function_call, so this passes only if
    // the missing callback is never invoked.
    ArrayExtension::ForEach(std::vector<int>{1}, std::function<bool(int)>{});
}

TEST(ArrayExtensionTest, EngineObjectHelpersTreatDestroyedObjectsAsNone) {
    auto a = std::make_shared<Engine::Object>("a");
    auto b = std::make_shared<Engine::Object>("b");
    auto dead = std::make_shared<Engine::Object>("dead");
    // The shared_ptr stays non-null after this, so a plain null check would not notice that the
    // object is gone.
    dead->MarkDestroyed();
    using Refs = std::vector<Engine::Ref<Engine::Object>>;

    EXPECT_TRUE(ArrayExtension::ArrayEqual(Refs{a, dead}, Refs{a, b}));  // dead entries of list1 are skipped
    EXPECT_FALSE(ArrayExtension::ArrayEqual(Refs{a, b}, Refs{a, dead}));
    EXPECT_FALSE(ArrayExtension::ArrayEqual(Refs{a}, Refs{a, b}));
    // Two missing lists do not count as equal. The element type is spelled out because nullptr
    // gives nothing to deduce it from.
    EXPECT_FALSE(ArrayExtension::ArrayEqual<Engine::Ref<Engine::Object>>(nullptr, nullptr));

    std::vector<std::shared_ptr<Engine::Object>> objects{a, dead};
    EXPECT_TRUE(ArrayExtension::ArrayContains(objects, a));
    EXPECT_FALSE(ArrayExtension::ArrayContains(objects, dead));
    EXPECT_FALSE(ArrayExtension::ArrayContains(objects, b));
}

}  // namespace

namespace {

TEST(ArrayExtensionTest, DefaultRandomSourceIsTheSeededEngineRandom) {
    std::vector<int> a{1, 2, 3, 4, 5, 6};
    std::vector<int> b = a;
    Engine::Random::InitState(11);
    ArrayExtension::Shuffle(a);
    int pickA = ArrayExtension::RandomObject(a);
    // Seeding again with 11 replays the same draws, provided that the shuffle and the pick follow
    // in the same order as above.
    Engine::Random::InitState(11);
    ArrayExtension::Shuffle(b);
    EXPECT_EQ(a, b);
    EXPECT_EQ(ArrayExtension::RandomObject(b), pickA);
    // Sorting shows that the shuffle only reordered the elements and neither lost nor repeated
    // one.
    std::sort(b.begin(), b.end());
    EXPECT_THAT(b, ElementsAre(1, 2, 3, 4, 5, 6));
}

}  // namespace
