/*
 * Checks text replacement, number parsing with a fallback, emptiness tests and character search,
 * together with the millisecond clock of TimeExtensions. Parsing is expected to reject unusable
 * text by returning the caller's default and not by throwing.
 */
#include "foundation/Base/Runtime/Extensions/StringExtension.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/Base/Runtime/Extensions/TimeExtensions.h"

namespace {

using KalvoraGames::Base::StringExtension;

TEST(StringExtensionTest, ReplaceLastOccurrenceTouchesOnlyTheLastOne) {
    EXPECT_EQ(StringExtension::ReplaceLastOccurrence("a.b.c", ".", "/"), "a.b/c");
    EXPECT_EQ(StringExtension::ReplaceLastOccurrence("abc", "x", "y"), "abc");
    // An empty search text counts as not found, so nothing is inserted.
    EXPECT_EQ(StringExtension::ReplaceLastOccurrence("abc", "", "y"), "abc");
}

TEST(StringExtensionTest, ParsingFallsBackToTheDefault) {
    // The fallback 99 marks a rejected text. Surrounding spaces and a leading sign are accepted,
    // but trailing letters are not. Exponents and fractions parse only as float, 70000 exceeds the
    // unsigned short maximum of 65535, and the longest number exceeds int.
    const struct {
        const char* text;
        float asFloat;
        int asInt;
        int asUShort;
    } cases[] = {
        {"12", 12, 12, 12},
        {" 7 ", 7, 7, 7},
        {"-3", -3, -3, 99},
        {"+4", 4, 4, 4},
        {"2.5", 2.5f, 99, 99},
        {"1e3", 1000, 99, 99},
        {"", 99, 99, 99},
        {"abc", 99, 99, 99},
        {"12abc", 99, 99, 99},
        {"70000", 70000, 70000, 99},
        {"99999999999", 99999999999.0f, 99, 99},
        {"--1", 99, 99, 99},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(StringExtension::ParseFloat(c.text, 99), c.asFloat) << c.text;
        EXPECT_EQ(StringExtension::ParseInt(c.text, 99), c.asInt) << c.text;
        EXPECT_EQ(StringExtension::ParseUShort(c.text, 99), c.asUShort) << c.text;
    }
    // Without an explicit default the fallback is 0.
    EXPECT_EQ(StringExtension::ParseInt("x"), 0);
}

TEST(StringExtensionTest, EmptinessAndCharacterSearch) {
    EXPECT_TRUE(StringExtension::IsNullOrEmpty(static_cast<const std::string*>(nullptr)));
    EXPECT_TRUE(StringExtension::IsNullOrWhiteSpace(" \t\n"));
    EXPECT_FALSE(StringExtension::IsNullOrWhiteSpace(" x "));
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // The predicate picks the character: the first digit of ab12c3 is at 2, the last at 5, and -1
    // means no match.
    EXPECT_EQ(StringExtension::IndexOf("ab12c3", isDigit), 2);
    EXPECT_EQ(StringExtension::LastIndexOf("ab12c3", isDigit), 5);
    EXPECT_EQ(StringExtension::IndexOf("abc", isDigit), -1);
}

TEST(TimeExtensionsTest, GlobalMillisCountsFromTheYearOne) {
    // 2020-01-01 is 63 713 433 600 000 ms after 0001-01-01.
    EXPECT_GT(KalvoraGames::Base::TimeExtensions::GlobalMillis(), 63713433600000);
}

}  // namespace
