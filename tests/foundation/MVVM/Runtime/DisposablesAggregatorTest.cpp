/*
 * Checks a collection of disposables that are disposed together in the order they were added. A
 * full run empties it, so it can be filled again, while an exception from one entry ends the run
 * and leaves the collection as it was.
 */
#include "foundation/MVVM/Runtime/DisposablesAggregator.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace KalvoraGames::MVVM {
namespace {

struct Entry final : ::Engine::IDisposable {
    std::vector<std::string>& log;
    std::string name;
    bool fail = false;
    Entry(std::vector<std::string>& l, std::string n, bool f = false) : log(l), name(std::move(n)), fail(f) {}
    void Dispose() override {
        // Written before the throw, so a failing entry still shows that it was reached.
        log.push_back(name);
        if (fail) {
            throw std::runtime_error("dispose failed");
        }
    }
};

TEST(DisposablesAggregatorTest, DisposesInOrderOnceAndCanBeRefilled) {
    std::vector<std::string> log;
    DisposablesAggregator aggregator;
    aggregator.Dispose();  // empty: nothing
    auto a = std::make_shared<Entry>(log, "a");
    aggregator.Add(a);
    aggregator.Add(std::make_shared<Entry>(log, "b"));
    // Duplicates are not filtered out, so an entry added twice is disposed twice.
    aggregator.Add(a);
    aggregator.Dispose();
    aggregator.Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));
    aggregator.Add(std::make_shared<Entry>(log, "c"));
    aggregator.Dispose();
    EXPECT_EQ(log.back(), "c");
}

TEST(DisposablesAggregatorTest, FailingEntryStopsTheDisposalAndKeepsTheList) {
    std::vector<std::string> log;
    DisposablesAggregator aggregator;
    aggregator.Add(std::make_shared<Entry>(log, "a"));
    aggregator.Add(std::make_shared<Entry>(log, "bad", true));
    aggregator.Add(std::make_shared<Entry>(log, "c"));
    EXPECT_THROW(aggregator.Dispose(), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "bad"}));
    // The list still holds "a", which has been disposed already, as well as "c", which was not
    // reached.
    EXPECT_EQ(aggregator.Count(), 3u);
}

}  // namespace
}  // namespace KalvoraGames::MVVM
