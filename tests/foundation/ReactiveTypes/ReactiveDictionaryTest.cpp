/*
 * Exercises a string-to-int reactive dictionary and checks three things together: its contents,
 * the events it raises and its late queues. A table runs one operation per case on a dictionary
 * holding a=1, then compares the text gathered by a log with the expected lines and the final
 * contents. The other tests cover failing calls, null objects, absent keys, Clear, a handler that
 * adds during a raise, and an Apply that fails. Logs and handlers refer to test locals, so those
 * locals must outlive the last raise.
 */
#include "foundation/ReactiveTypes/Runtime/Types/ReactiveDictionary.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace KalvoraGames::ReactiveTypes {
namespace {

using Dictionary = ReactiveDictionary<std::string, int>;
using Lines = std::vector<std::string>;
using Contents = std::map<std::string, int>;

// Records every event of a dictionary as text.
struct DictionaryLog {
    // The handlers capture this, so the log must neither move nor die while the dictionary can
    // still raise events. Whatever happened before construction is not recorded.
    explicit DictionaryLog(Dictionary& dictionary) {
        dictionary.OnAddItem() += [this](const Dictionary::PairArgs& a) { Line("add", a); };
        dictionary.OnElementChange() += [this](const Dictionary::PairArgs& a) { Line("change", a); };
        dictionary.OnRemoveItem() += [this](const Dictionary::PairArgs& a) { Line("remove", a); };
    }
    // Key and value are turned into text at once, so a line stays correct even if the argument
    // object is refilled later. Key b with value 2 gives "add b=2".
    void Line(const char* kind, const Dictionary::PairArgs& a) {
        lines.push_back(std::string(kind) + " " + a.Key + "=" + std::to_string(a.Value));
    }
    Lines lines;
};

TEST(ReactiveDictionaryTest, OperationsRaiseTheirEventsAfterTheChange) {
    struct Case {
        const char* name;
        std::function<void(Dictionary&)> act;
        Lines expected;
        std::map<std::string, int> contents;
    };
    const std::vector<Case> cases = {
        {"add", [](Dictionary& d) { d.Add("b", 2); }, {"add b=2"}, {{"a", 1}, {"b", 2}}},
        {"set of a new key adds", [](Dictionary& d) { d.Set("b", 2); }, {"add b=2"}, {{"a", 1}, {"b", 2}}},
        {"set of the stored value", [](Dictionary& d) { d.Set("a", 1); }, {}, {{"a", 1}}},
        {"set of another value", [](Dictionary& d) { d.Set("a", 5); }, {"change a=5"}, {{"a", 5}}},
        {"remove", [](Dictionary& d) { EXPECT_TRUE(d.Remove("a")); }, {"remove a=1"}, {}},
        {"remove of an absent key", [](Dictionary& d) { EXPECT_FALSE(d.Remove("z")); }, {}, {{"a", 1}}},
        {"remove by the stored key itself",
         [](Dictionary& d) { EXPECT_TRUE(d.Remove(d.begin()->first)); },
         {"remove a=1"},
         {}},
        {"remove by the stored pair itself",
         [](Dictionary& d) { EXPECT_TRUE(d.Remove(*d.begin())); },
         {"remove a=1"},
         {}},
        {"remove of a pair ignores its value",
         [](Dictionary& d) { EXPECT_TRUE(d.Remove(std::pair<const std::string, int>("a", 99))); },
         {"remove a=1"},
         {}},
        {"add range",
         [](Dictionary& d) {
             // The range is a std::map, which iterates in key order, so b is announced before c.
             d.AddRange(std::map<std::string, int>{{"b", 2}, {"c", 3}});
         },
         {"add b=2", "add c=3"},
         {{"a", 1}, {"b", 2}, {"c", 3}}},
        {"add range stops at a duplicate and keeps what it added",
         [](Dictionary& d) {
             // The map yields "0" before "a", so 0=0 is stored and announced before the duplicate
             // a throws. The range is not rolled back, and a keeps its old value 1, not 9.
             EXPECT_THROW(d.AddRange(std::map<std::string, int>{{"0", 0}, {"a", 9}}),
                          Engine::ArgumentException);
         },
         {"add 0=0"},
         {{"0", 0}, {"a", 1}}},
        {"late queues apply at Apply, additions first",
         [](Dictionary& d) {
             // Apply adds b=2 first, then takes the removals in queue order: b goes, z is absent
             // and raises nothing, a goes, and the second a finds nothing left.
             d.AddLate("b", 2);
             d.RemoveLate("b");
             d.RemoveLate("z");
             d.RemoveLate("a");
             d.RemoveLate("a");
             d.Apply();
             // The second Apply must find empty queues; a leftover addition of b would put another
             // "add b=2" in the log.
             d.Apply();
         },
         {"add b=2", "remove b=2", "remove a=1"},
         {}},
    };
    for (const auto& c : cases) {
        Dictionary dictionary;
        dictionary.Add("a", 1);
        // Attached after the seeding, so "add a=1" does not appear in any expected list.
        DictionaryLog log(dictionary);
        c.act(dictionary);
        EXPECT_EQ(log.lines, c.expected) << c.name;
        // Copying into a std::map makes the comparison independent of the dictionary's own
        // iteration order.
        EXPECT_EQ(Contents(dictionary.begin(), dictionary.end()), c.contents) << c.name;
    }
}

TEST(ReactiveDictionaryTest, StoredMissingObjectCountsAsDifferent) {
    ReactiveDictionary<int, std::shared_ptr<int>> dictionary;
    dictionary.Add(1, nullptr);
    int changes = 0;
    dictionary.OnElementChange() += [&](const auto&) { ++changes; };
    // A stored null differs even from another null, so this set counts as the first change and the
    // real object as the second.
    dictionary.Set(1, nullptr);
    dictionary.Set(1, std::make_shared<int>(3));
    EXPECT_EQ(changes, 2);
}

TEST(ReactiveDictionaryTest, AddOfPresentKeyFailsBeforeAnythingChanges) {
    Dictionary dictionary;
    dictionary.Add("a", 1);
    DictionaryLog log(dictionary);
    EXPECT_THROW(dictionary.Add("a", 2), Engine::ArgumentException);
    EXPECT_EQ(dictionary["a"], 1);
    EXPECT_TRUE(log.lines.empty());
    // Here q is only queued, not stored, so the duplicate is reported at queue time without
    // waiting for Apply.
    EXPECT_THROW(dictionary.AddLate("q", 1); dictionary.AddLate("q", 2), Engine::ArgumentException);
}

TEST(ReactiveDictionaryTest, LookupsOfAbsentKeys) {
    Dictionary dictionary;
    dictionary.Add("a", 1);
    try {
        (void)dictionary["missing"];
        // FAIL records the failure and returns from the test, so the checks in the catch block run
        // only for a real exception.
        FAIL() << "expected a failure";
    } catch (const Engine::Exception& error) {
        EXPECT_STREQ(error.what(), "Fail get value from ReactiveDictionary. Key: missing");
        EXPECT_TRUE(error.InnerException() != nullptr);
    }
    EXPECT_EQ(dictionary.GetSafe("missing"), 0);
    // Starts at 7 so that the later 0 proves a failed lookup overwrites the output with the
    // default value.
    int value = 7;
    EXPECT_FALSE(dictionary.TryGetValue("missing", value));
    EXPECT_EQ(value, 0);
    // The stored value is 1, not 42: a pair is looked up by its key alone.
    EXPECT_TRUE(dictionary.Contains(std::pair<const std::string, int>("a", 42)));
    EXPECT_FALSE(dictionary.ContainsKey("missing"));

    ReactiveDictionary<std::shared_ptr<int>, int> byObject;
    std::shared_ptr<int> missingKey;
    try {
        // A null key makes the lookup throw instead of returning false, and the message spells the
        // key as NULL.
        byObject.TryGetValue(missingKey, value);
        FAIL() << "expected a failure";
    } catch (const Engine::Exception& error) {
        EXPECT_STREQ(error.what(), "ReactiveDictionary TryGetValue exception. Key: NULL");
    }
}

TEST(ReactiveDictionaryTest, ClearHandsHandlersACopyOfTheOldContents) {
    Dictionary dictionary;
    dictionary.Add("a", 1);
    dictionary.Add("b", 2);
    dictionary.AddLate("late", 3);
    std::map<std::string, int> received;
    // 99 cannot be mistaken for a real count here, so a final 0 shows that the handler ran and
    // already saw an empty dictionary.
    std::size_t countInside = 99;
    int removes = 0;
    dictionary.OnRemoveItem() += [&](const auto&) { ++removes; };
    dictionary.OnClear() += [&](const Dictionary::ClearArgs& args) {
        received = std::map<std::string, int>(args.Value.begin(), args.Value.end());
        countInside = dictionary.Count();
    };
    dictionary.Clear();
    EXPECT_EQ(received, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(countInside, 0u);
    // Clear raises its own event once and no removal event for the two pairs it drops.
    EXPECT_EQ(removes, 0);
    dictionary.Apply();
    EXPECT_EQ(dictionary.Count(), 1u) << "the late queues survive a Clear";
}

// The first handler reacts to "outer" by adding "inner", which refills the one argument object and
// runs both handlers, recording "inner". When the outer raise resumes, the second handler reads
// that same object and records "inner" again. A handler that needs its key after a nested change
// must copy it first.
TEST(ReactiveDictionaryTest, NestedAddRefillsTheSharedArgument) {
    Dictionary dictionary;
    Lines seen;
    dictionary.OnAddItem() += [&](const Dictionary::PairArgs& args) {
        if (args.Key == "outer") {
            dictionary.Add("inner", 2);
        }
    };
    dictionary.OnAddItem() += [&](const Dictionary::PairArgs& args) { seen.push_back(args.Key); };
    dictionary.Add("outer", 1);
    EXPECT_EQ(seen, (Lines{"inner", "inner"}));
}

TEST(ReactiveDictionaryTest, FailedApplyKeepsBothQueues) {
    Dictionary dictionary;
    dictionary.Add("b", 0);
    dictionary.AddLate("a", 1);
    dictionary.AddLate("b", 2);
    // Additions run before removals, so this removal is not reached while the addition of b keeps
    // failing on the stored b.
    dictionary.RemoveLate("a");
    EXPECT_THROW(dictionary.Apply(), Engine::ArgumentException);
    // Whichever of a and b came first, a second Apply fails again and nothing was removed.
    EXPECT_THROW(dictionary.Apply(), Engine::ArgumentException);
    EXPECT_EQ(dictionary.GetSafe("b"), 0);
}

}  // namespace
}  // namespace KalvoraGames::ReactiveTypes
