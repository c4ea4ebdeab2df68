/*
 * Tests the generator that turns lists of ids into structs of string constants, from single naming
 * rules up to whole files. The last test runs the import and conversion on the archive in the
 * source tree and compares the results with the files kept there, so a change to the archive or
 * the generator needs those files regenerated.
 */
#include "analytics/CodeGeneration/ConstantsClassCodeGenerator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "analytics/CodeGeneration/ZipEventsContainerConverter.h"
#include "analytics/CodeGeneration/ZipEventsImporter.h"
#include "analytics/Exceptions/AnalyticsServiceException.h"
#include "analytics/Extensions/StringUtils.h"
#include "tests/analytics/Support/AnalyticsFixture.h"

namespace AnalyticsTesting {
namespace {

// Binary mode keeps line endings as they are, so the comparison is byte for byte. An unreadable
// file gives an empty string and fails the comparison.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(ConstantsClassCodeGeneratorTest, WritesOneEscapedConstantPerLine) {
    EXPECT_EQ(ConstantsClassCodeGenerator::Generate("Ids", {"a_b", "1x", "say \"hi\"\\"}),
              "struct Ids {\n"
              "    static constexpr const char* AB = \"a_b\";\n"
              "    static constexpr const char* D1x = \"1x\";\n"
              "    static constexpr const char* Say\"hi\"\\ = \"say \\\"hi\\\"\\\\\";\n"
              "};");
    // No values still give a complete struct, with no blank line inside.
    EXPECT_EQ(ConstantsClassCodeGenerator::Generate("Empty", {}), "struct Empty {\n};");
}

TEST(ConstantsClassCodeGeneratorTest, IdentifiersFollowTheNamingRules) {
    // Underscores, hyphens and spaces split the words, each word gets a capital, and a leading
    // digit gets a "D" in front: "00_01_install" becomes 00, 01, Install and then D0001Install.
    // The doubled underscore in "a__b" adds nothing.
    const std::pair<const char*, const char*> cases[] = {{"00_01_install", "D0001Install"},
                                                         {"initial_onboarding", "InitialOnboarding"},
                                                         {"level-end now", "LevelEndNow"},
                                                         {"SessionStart", "SessionStart"},
                                                         {"a__b", "AB"}};
    for (const auto& [value, identifier] : cases) {
        EXPECT_EQ(ConstantsClassCodeGenerator::ToConstString(value), identifier) << value;
    }
    // Empty strings have no first letter to look at, so the helpers must handle them without
    // reading one.
    EXPECT_FALSE(StringUtils::IsFirstLetterNumber(""));
    EXPECT_EQ(StringUtils::ToUpperFirstLetter(""), "");
    EXPECT_EQ(StringUtils::ToPascalCase("a.b", "."), "AB");
}

TEST(ConstantsClassCodeGeneratorTest, TwoValuesForOneIdentifierOrNoneAreRefused) {
    // Both values reduce to AB, which would declare the same member twice; the message names them
    // in input order.
    EXPECT_EQ(MessageOf<AnalyticsServiceException>([] {
                  ConstantsClassCodeGenerator::Generate("Ids", {"a_b", "a-b"});
              }),
              "Constants \"a_b\" and \"a-b\" of Ids both give the identifier AB.");
    // Separators alone leave no characters to build a name from.
    EXPECT_EQ(
        MessageOf<AnalyticsServiceException>([] { ConstantsClassCodeGenerator::Generate("Ids", {"__"}); }),
        "Constant \"__\" of Ids gives no identifier.");
}

TEST(ConstantsClassCodeGeneratorTest, TheShippedArchiveRegeneratesTheCheckedInFiles) {
    const std::filesystem::path root = ZELVANE_SOURCE_DIR;
    const std::string archive = "content/analytics/AnalyticsDefinitions.zip";
    const auto tables = ZipEventsImporter::Import((root / archive).string());
    const auto headers = ZipEventsContainerConverter::IdHeaders(tables, archive);
    // Checked before the loop, which would pass without comparing anything if no headers came
    // back.
    ASSERT_EQ(headers.size(), 3u);
    for (const auto& header : headers) {
        EXPECT_EQ(ReadText(root / "game/Scripts/Analytics" / header.fileName), header.text)
            << header.fileName;
    }
    // The file is kept with a two-space indent and a final newline, which dump does not add
    // itself.
    EXPECT_EQ(ReadText(root / "content/analytics/EventsContainer.json"),
              ZipEventsContainerConverter::ToContainerJson(tables, "game/Scripts/Analytics").dump(2) + "\n");
}

}  // namespace
}  // namespace AnalyticsTesting
