/*
 * Pins down how a list of argument strings turns into either filled options or one error sentence.
 * Good input is parsed in two tests, one giving nearly the full set of options and one giving
 * none, so the second shows the defaults. Bad input sits in a table that feeds a single
 * parameterised test, one case per row. Messages are compared whole, so rewording one in the
 * parser means changing its row here too.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CommandLineTests {

using App::CommandLine;

TEST(CommandLineTest, ReadsEveryOptionInBothForms) {
    // Values come both as the next argument and after an equals sign. The -7 shows that a separate
    // value may start with a dash without being taken for an option, and shot.PNG that the ending
    // is accepted in capitals. --levels is legal here only because --autoplay is present.
    auto result =
        CommandLine::Parse({"--frames", "120", "--data=/tmp/d", "--seed", "-7", "--content", "/c",
                            "--autoplay", "--levels=3", "--screenshot", "shot.PNG", "--window", "--quiet"});
    ASSERT_TRUE(result.ok()) << result.error;
    const auto& options = result.options;
    EXPECT_EQ(options.frames, 120);
    EXPECT_EQ(options.dataFolder, "/tmp/d");
    EXPECT_EQ(options.seed, -7);
    EXPECT_EQ(options.contentFolder, "/c");
    EXPECT_TRUE(options.autoplay);
    EXPECT_EQ(options.levels, 3);
    EXPECT_EQ(options.screenshot, "shot.PNG");
    EXPECT_TRUE(options.window);
    EXPECT_TRUE(options.quiet);
    EXPECT_FALSE(options.help);
}

TEST(CommandLineTest, DefaultsWithoutArguments) {
    auto result = CommandLine::Parse({});
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.options.frames, 600);
    // The seed is optional rather than zero by default, so a caller can tell "no seed given" from
    // --seed 0.
    EXPECT_FALSE(result.options.seed.has_value());
    EXPECT_TRUE(result.options.dataFolder.empty());
}

struct BadArguments {
    std::vector<std::string> arguments;
    const char* error;
};

// Names the case by its index, so test names stay stable from run to run.
std::string CaseName(const ::testing::TestParamInfo<BadArguments>& info) {
    return "Case" + std::to_string(info.index);
}

class CommandLineErrorTest : public ::testing::TestWithParam<BadArguments> {};

TEST_P(CommandLineErrorTest, BadArgumentsAreExplained) {
    auto result = CommandLine::Parse(GetParam().arguments);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.error, GetParam().error);
}

// Each row breaks one rule. "-1" is consumed as the value of --frames and then refused for its
// range, 99999999999 does not fit 32 bits, and "1x" has a valid start but trailing text. ".pn" is
// shorter than ".png", so the ending check must cope with names of fewer than four characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineErrorTest,
    ::testing::Values(BadArguments{{"--fast"}, "unknown option '--fast'"},
                      BadArguments{{"frames"}, "unknown option 'frames'"},
                      BadArguments{{"--frames"}, "option --frames needs a value"},
                      BadArguments{{"--frames", "ten"},
                                   "option --frames expects a whole number of frames (0 or more), got 'ten'"},
                      BadArguments{{"--frames", "-1"},
                                   "option --frames expects a whole number of frames (0 or more), got '-1'"},
                      BadArguments{
                          {"--frames", "99999999999"},
                          "option --frames expects a whole number of frames (0 or more), got '99999999999'"},
                      BadArguments{{"--seed=1x"}, "option --seed expects a whole number, got '1x'"},
                      BadArguments{{"--levels", "0"},
                                   "option --levels expects a whole number of levels (1 or more), got '0'"},
                      BadArguments{{"--data="}, "option --data needs a non-empty path"},
                      BadArguments{{"--window=yes"}, "option --window takes no value"},
                      BadArguments{{"--levels", "2"}, "option --levels goes with --autoplay"},
                      BadArguments{{"--screenshot", "shot.jpg"},
                                   "option --screenshot expects a file name ending in .png, got 'shot.jpg'"},
                      BadArguments{{"--screenshot=.pn"},
                                   "option --screenshot expects a file name ending in .png, got '.pn'"}),
    CaseName);

}  // namespace CommandLineTests
