/*
 * Checks the contents of a reactive list together with the indices its events report. A table
 * fills a list, attaches a log, runs one operation and compares the recorded lines and the final
 * items. Separate tests cover rejected indices, a sort handler that detaches itself, and what a
 * clear handler sees. The log is attached after the filling, since filling raises add events too.
 */
#include "foundation/ReactiveTypes/Runtime/Types/ReactiveList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace KalvoraGames::ReactiveTypes {
namespace {

using List = ReactiveList<std::string>;
using Lines = std::vector<std::string>;

struct ListLog {
    // The handlers capture this, so the log has to stay in place for as long as the list raises
    // events.
    explicit ListLog(List& list) {
        list.OnAddItem() += [this](const List::PairArgs& a) { Line("add", a); };
        list.OnElementChange() += [this](const List::PairArgs& a) { Line("change", a); };
        list.OnRemoveItem() += [this](const List::PairArgs& a) { Line("remove", a); };
        // An item that moves from index 0 to index 2 with value 3 is written as "sort 0>2 3".
        list.OnSort() += [this](const List::SortArgs& a) {
            lines.push_back("sort " + std::to_string(a.OldIndex) + ">" + std::to_string(a.NewIndex) + " " +
                            a.Value);
        };
    }
    void Line(const char* kind, const List::PairArgs& a) {
        lines.push_back(std::string(kind) + " " + std::to_string(a.Key) + " " + a.Value);
    }
    Lines lines;
};

List& Fill(List& list, const std::vector<std::string>& items) {
    for (const auto& item : items) {
        list.Add(item);
    }
    return list;
}

TEST(ReactiveListTest, OperationsRaiseTheirEvents) {
    struct Case {
        const char* name;
        std::vector<std::string> start;
        std::function<void(List&)> act;
        Lines expected;
        std::vector<std::string> contents;
    };
    // Removing a range reports the positions from before the call: three items from index 1 of a
    // to e give 1, 2 and 3, not 1 three times. Sort events come in order of old index, and a sort
    // that moves nothing raises none. Equal items share the first new position: 2,1,1 sorts to
    // 1,1,2 and both ones report index 0. Writing the same item still raises a change.
    const std::vector<Case> cases = {
        {"add to empty", {}, [](List& l) { l.Add("a"); }, {"add 0 a"}, {"a"}},
        {"insert at the count", {"a"}, [](List& l) { l.Insert(1, "b"); }, {"add 1 b"}, {"a", "b"}},
        {"insert in front", {"a"}, [](List& l) { l.Insert(0, "b"); }, {"add 0 b"}, {"b", "a"}},
        {"write of the same item", {"a"}, [](List& l) { l.Set(0, "a"); }, {"change 0 a"}, {"a"}},
        {"remove of a repeated item",
         {"x", "a", "a"},
         [](List& l) { EXPECT_TRUE(l.Remove("a")); },
         {"remove 1 a"},
         {"x", "a"}},
        {"remove of an absent item", {"a"}, [](List& l) { EXPECT_FALSE(l.Remove("z")); }, {}, {"a"}},
        {"remove at", {"a", "b"}, [](List& l) { l.RemoveAt(1); }, {"remove 1 b"}, {"a"}},
        {"remove range",
         {"a", "b", "c", "d", "e"},
         [](List& l) { l.RemoveRange(1, 3); },
         {"remove 1 b", "remove 2 c", "remove 3 d"},
         {"a", "e"}},
        {"remove range of nothing", {"a"}, [](List& l) { l.RemoveRange(0, 0); }, {}, {"a"}},
        {"sort",
         {"3", "1", "2"},
         [](List& l) { l.Sort(); },
         {"sort 0>2 3", "sort 1>0 1", "sort 2>1 2"},
         {"1", "2", "3"}},
        {"sort of a sorted list", {"1", "2"}, [](List& l) { l.Sort(); }, {}, {"1", "2"}},
        {"sort with equal items",
         {"2", "1", "1"},
         [](List& l) { l.Sort(); },
         {"sort 0>2 2", "sort 1>0 1", "sort 2>0 1"},
         {"1", "1", "2"}},
        {"sort by comparison",
         {"1", "3", "2"},
         [](List& l) { l.Sort([](const auto& a, const auto& b) { return b.compare(a); }); },
         {"sort 0>2 1", "sort 1>0 3", "sort 2>1 2"},
         {"3", "2", "1"}},
        {"add range of itself",
         {"a", "b"},
         [](List& l) { l.AddRange(l); },
         {"add 2 a", "add 3 b"},
         {"a", "b", "a", "b"}},
    };
    for (const auto& c : cases) {
        List list;
        Fill(list, c.start);
        ListLog log(list);
        c.act(list);
        EXPECT_EQ(log.lines, c.expected) << c.name;
        EXPECT_EQ(std::vector<std::string>(list.begin(), list.end()), c.contents) << c.name;
    }
}

TEST(ReactiveListTest, IndexErrorsChangeNothing) {
    List list;
    Fill(list, {"a", "b"});
    ListLog log(list);
    // Inserting at the count is allowed, so with two items 3 is the first index too high for
    // Insert, while 2 is already too high for Set and for reading.
    EXPECT_THROW(list.Insert(3, "x"), Engine::ArgumentException);
    EXPECT_THROW(list.Set(2, "x"), Engine::ArgumentException);
    EXPECT_THROW(list.RemoveAt(-1), Engine::ArgumentException);
    // Start 1 plus count 2 ends at 3, past the two items. The call fails as a whole, so even the
    // valid item b stays and no removal is raised.
    EXPECT_THROW(list.RemoveRange(1, 2), Engine::ArgumentException);
    EXPECT_THROW((void)list[2], Engine::ArgumentException);
    EXPECT_THROW(List(-1), Engine::ArgumentException);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(list.Count(), 2);
}

TEST(ReactiveListTest, SortHandlerThatDetachesItselfEndsTheMoveEvents) {
    List list;
    Fill(list, {"3", "1", "2"});
    int moves = 0;
    Action<const List::SortArgs&> handler;
    // The action is declared before it is assigned so that the lambda can name it. When the list
    // raises, it equals the attached copy, which is what the removal needs to find it.
    handler = [&](const List::SortArgs&) {
        ++moves;
        list.OnSort() -= handler;
    };
    list.OnSort() += handler;
    list.Sort();
    // Sorting 3,1,2 moves three items, so a handler that stayed attached would count 3.
    EXPECT_EQ(moves, 1);
}

TEST(ReactiveListTest, ClearHandsHandlersTheOldItemsInOrder) {
    List list;
    Fill(list, {"a", "b"});
    std::vector<std::string> received;
    // A count cannot be -1, so the later 0 proves that the handler ran and that the list was
    // already empty then.
    int countInside = -1;
    list.OnClear() += [&](const List::ClearArgs& args) {
        received = args.Value;
        countInside = list.Count();
    };
    list.Clear();
    EXPECT_EQ(received, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(countInside, 0);
}

}  // namespace
}  // namespace KalvoraGames::ReactiveTypes
