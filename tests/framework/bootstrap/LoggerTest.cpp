/*
 * Times named samples against a hand-driven clock and checks the log they produce: its entries,
 * the event raised for added ones and the formatted text. A sample must be begun before it is
 * ended and cannot be begun twice while running.
 */
#include "framework/bootstrap/Logger.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Core/WallClock.h"
#include "framework/bootstrap/ReportLogException.h"

namespace {

using KalvoraGames::Bootstrap::Logger;
using KalvoraGames::Bootstrap::ReportLogEntry;
using KalvoraGames::Bootstrap::ReportLogException;

TEST(LoggerTest, EndedSamplesBecomeEntriesInTheOrderTheyEnded) {
    std::int64_t now = 5000;
    // The source reads `now` by reference, so adding to the variable moves the clock without
    // waiting.
    Engine::WallClock::ScopedSource clock([&] { return now; });
    Logger logger;
    std::vector<std::string> added;
    logger.Log().OnEntryAdded().Add([&](const ReportLogEntry& entry) { added.push_back(entry.Message); });
    logger.BeginSample("outer");
    now += 10;
    logger.BeginSample("inner");
    now += 32;
    logger.EndSample("inner");
    now += 1;
    logger.EndSample("outer");

    // "inner" runs from 5010 to 5042, giving 32 ms; "outer" runs from 5000 to 5043, giving 43 ms,
    // and comes second because it ended last.
    EXPECT_EQ(logger.Log().Entries(), (std::vector<ReportLogEntry>{{"inner", 32}, {"outer", 43}}));
    EXPECT_EQ(added, (std::vector<std::string>{"inner", "outer"}));
    EXPECT_EQ(logger.Log().GetStringLog(),
              "Message: inner Duration: 32 ms.\nMessage: outer Duration: 43 ms.\n");
}

TEST(LoggerTest, MisusedKeysAreRefusedWithTheirMessages) {
    Logger logger;
    logger.BeginSample("a");
    try {
        logger.BeginSample("a");
        FAIL();
    } catch (const ReportLogException& error) {
        EXPECT_STREQ(error.what(), "Already started samples with key: a");
    }
    try {
        logger.EndSample("b");
        FAIL();
    } catch (const ReportLogException& error) {
        EXPECT_STREQ(error.what(), "There is no started samples with key: b");
    }
    // The refused second start left the first sample running, so this end succeeds.
    logger.EndSample("a");
    logger.BeginSample("a");  // an ended key can start again
}

}  // namespace
