/*
 * Captures the console and checks that an error logged through the DI logger arrives as one line
 * of error type, text unchanged.
 */
#include "engine/DI/Logger.h"

#include <gtest/gtest.h>

#include "tests/support/ConsoleCapture.h"

namespace {

TEST(LoggerTest, ErrorIsAPlainConsoleLineAtErrorLevel) {
    Testing::ConsoleCapture console;
    Engine::DI::Logger::Error("Subscribed count is zero or negative!");
    ASSERT_EQ(console.Lines().size(), 1u);
    EXPECT_EQ(console.Lines()[0].type, Engine::LogType::Error);
    EXPECT_EQ(console.Lines()[0].message, "Subscribed count is zero or negative!");
}

}  // namespace
