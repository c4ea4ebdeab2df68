#include "engine/Core/Console.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ConsoleTests {
namespace {

using Engine::Console;

// Lines are delivered from a buffer kept between lines: a line written by a listener while
// another is delivered must reach everyone whole, and so must the line it interrupted.
TEST(ConsoleTest, ALineWrittenByAListenerDoesNotOverwriteTheLineBeingDelivered) {
    const bool echo = Console::Echo();
    Console::SetEcho(false);
    std::vector<std::string> first;
    std::vector<std::string> second;
    std::uint64_t late = 0;
    std::vector<std::string> lateLines;
    const auto a = Console::AddListener([&](const Engine::ConsoleLine& line) {
        first.push_back(line.message);
        if (line.message == "outer line, longer than any small string") {
            Console::Warning("inner");
            late =
                Console::AddListener([&](const Engine::ConsoleLine& l) { lateLines.push_back(l.message); });
        }
    });
    const auto b =
        Console::AddListener([&](const Engine::ConsoleLine& line) { second.push_back(line.message); });
    Console::Info("outer line, longer than any small string");
    Console::Info("next");
    Console::RemoveListener(a);
    Console::RemoveListener(b);
    Console::RemoveListener(late);
    Console::SetEcho(echo);
    const std::vector<std::string> all = {"outer line, longer than any small string", "inner", "next"};
    EXPECT_EQ(first, all);
    EXPECT_EQ(second,
              (std::vector<std::string>{"inner", "outer line, longer than any small string", "next"}));
    EXPECT_EQ(lateLines, std::vector<std::string>{"next"});
}

}  // namespace
}  // namespace ConsoleTests
