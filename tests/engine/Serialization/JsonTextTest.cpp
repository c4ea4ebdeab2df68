/*
 * Checks the text side of JSON handling: how deep a document may nest, how parse errors are
 * worded, and how values are shortened for messages. ParseError turns the outcome into a string,
 * so a test can compare it directly.
 */
#include "engine/Serialization/JsonText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::Json;
using Engine::JsonText;
using Engine::SerializationException;

// Builds empty arrays inside each other; a depth of 3 gives "[[[]]]".
std::string Nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// Returns the problem without the file name, which is checked here, or "(parsed)" if nothing was
// thrown.
std::string ParseError(const std::string& text) {
    try {
        JsonText::Parse(text, "file.json");
    } catch (const SerializationException& error) {
        // ASSERT_EQ would not compile here, because it needs a function that returns void.
        EXPECT_EQ(error.file(), "file.json");
        return error.problem();
    }
    return "(parsed)";
}

TEST(JsonTextTest, NestingIsBoundedAndBracketsInStringsDoNotCount) {
    EXPECT_EQ(JsonText::Parse(Nested(JsonText::kMaxDepth), "file.json").size(), 1u);
    EXPECT_EQ(ParseError("\n" + Nested(JsonText::kMaxDepth + 1)),
              "arrays and objects nested deeper than 256 levels (line 2)");
    // The escaped quote in the middle must not end the string, or the 1000 braces after it would
    // count as nesting. Parsed, it is one character: 1000 + 1 + 1000 = 2001.
    const std::string quoted = "\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"";
    EXPECT_EQ(JsonText::Parse("[" + quoted + "]", "file.json")[0].get<std::string>().size(), 2001u);
}

TEST(JsonTextTest, ParseErrorsNameTheFileWithoutTheLibraryTag) {
    EXPECT_EQ(ParseError(R"({"a": 1e309})"), "invalid JSON: number overflow parsing '1e309'");
    EXPECT_EQ(
        ParseError("{\"a\":"),
        "invalid JSON: parse error at line 1, column 6: syntax error while parsing value - unexpected end "
        "of input; expected '[', '{', or a literal");
}

TEST(JsonTextTest, ExcerptsAreShortAndCutOnACharacterBoundary) {
    EXPECT_EQ(JsonText::Excerpt(Json("short")), "\"short\"");
    // The quote and 58 letters take 59 bytes, and the next character takes two. It is dropped
    // whole, as keeping only its first byte would leave broken UTF-8.
    const std::string excerpt = JsonText::Excerpt(Json(std::string(58, 'a') + "\xC3\xBC" + "tail"));
    EXPECT_EQ(excerpt, "\"" + std::string(58, 'a') + "...");
    // The byte FF cannot occur in UTF-8, so the excerpt shows the replacement character U+FFFD in
    // its place.
    EXPECT_EQ(JsonText::Excerpt(Json(std::string("bad \xFF byte"))), "\"bad \xEF\xBF\xBD byte\"");
}

}  // namespace
