/*
 * Feeds zip archives of CSV tables to ZipEventsImporter::Import and checks the imported tables or
 * the error text. Most tests start from one well-formed set of tables, change what they need and
 * pack it again, so a failure points at that change. Two error types are kept apart:
 * Engine::ZipException for an archive that cannot be opened or unpacked, AnalyticsServiceException
 * for an absent entry or a malformed table. The last test replays a folder of stored inputs and
 * accepts a result or either of these errors.
 */
#include "analytics/CodeGeneration/ZipEventsImporter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "analytics/Exceptions/AnalyticsServiceException.h"
#include "engine/Platform/ZipArchive.h"
#include "engine/Platform/ZipException.h"
#include "tests/analytics/Support/AnalyticsFixture.h"
#include "tests/analytics/Support/ZipBuilder.h"

namespace AnalyticsTesting {
namespace {

using Tables = std::map<std::string, std::string>;

// The texts carry irregularities that the first test relies on: header rows in four tables but
// none in Parameters.csv, stray spaces, p1 listed twice, an empty field between p1 and x, and the
// steps of f and g interleaved.
Tables GoodTables() {
    return {{"Events.csv", "id,token,type,attached\nA, tok ,Generic,\nB,t2,Funnel ,a| b"},
            {"ObservableParameters.csv", "id\np1\np2\np1"},
            {"Parameters.csv", "A,p1,,x \nB"},
            {"Funnels.csv", "funnel_id\nf\ng"},
            {"FunnelSteps.csv", "funnel_id,index,step_id\nf,1,s1\ng,10,t1\nf,2,s2\ng,20,t2"}};
}

// The folder is put in front of each name, giving entries such as defs/Events.csv; an empty folder
// places them at the root of the archive.
std::string Archive(const Tables& tables, const std::string& folder = "defs/") {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& [name, text] : tables) {
        entries.emplace_back(folder + name, text);
    }
    return BuildZip(entries);
}

TEST(ZipEventsImporterTest, ReadsTheFiveTablesFoundInAnyFolder) {
    const auto tables = ZipEventsImporter::Import(Archive(GoodTables()), "defs.zip");
    ASSERT_EQ(tables.Events.size(), 2u);
    const auto& a = tables.Events.At("A");
    // The token keeps its spaces, while "Funnel " is still recognised as a type and "a| b" splits
    // into a and b without the space.
    EXPECT_EQ(a.AttributionToken, " tok ");
    EXPECT_EQ(a.Type, EventType::Generic);
    // An empty last field gives a list with one empty string, not an empty list.
    EXPECT_EQ(a.AttachedEvents, (std::vector<std::string>{""}));
    const auto& b = tables.Events.At("B");
    EXPECT_EQ(b.Type, EventType::Funnel);
    EXPECT_EQ(b.AttachedEvents, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(tables.ObservableParameters.Items(), (std::vector<std::string>{"p1", "p2"}));
    // The empty field in "A,p1,,x " is dropped and x loses its trailing space. B has only an id,
    // yet gets an entry of its own without parameters.
    EXPECT_EQ(tables.Parameters.At("A").Parameters.Items(), (std::vector<std::string>{"p1", "x"}));
    EXPECT_TRUE(tables.Parameters.At("B").Parameters.empty());
    EXPECT_EQ(tables.Funnels.Items(), (std::vector<std::string>{"f", "g"}));
    // Rows are grouped by funnel in file order, so f collects s1 and s2 although g,10,t1 stands
    // between them. Indexes stay text and run parallel to the steps.
    EXPECT_EQ(tables.FunnelSteps.At("f").Steps, (std::vector<std::string>{"s1", "s2"}));
    EXPECT_EQ(tables.FunnelSteps.At("f").Indexes, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(tables.FunnelSteps.At("g").Steps, (std::vector<std::string>{"t1", "t2"}));
}

TEST(ZipEventsImporterTest, FinalLineBreaksAndCrlfEndingsReadAsMeant) {
    Tables tables = GoodTables();
    for (auto& [name, text] : tables) {
        std::string crlf;
        // The added "\n" gives each table a final line break before the conversion. A carriage
        // return left on a line would stick to its last field and turn t2 or g into a different
        // string.
        for (char c : text + "\n") {
            crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        }
        text = crlf;
    }
    const auto imported = ZipEventsImporter::Import(Archive(tables, ""), "crlf.zip");
    EXPECT_EQ(imported.Events.At("B").AttachedEvents, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(imported.FunnelSteps.At("g").Steps, (std::vector<std::string>{"t1", "t2"}));
    EXPECT_EQ(imported.Parameters.At("A").Parameters.Items(), (std::vector<std::string>{"p1", "x"}));
    EXPECT_EQ(imported.Funnels.Items(), (std::vector<std::string>{"f", "g"}));
}

TEST(ZipEventsImporterTest, AMalformedTableNamesTheEntryAndTheLine) {
    struct Case {
        const char* entry;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"Events.csv", "id,t,type,a\nA,t,Generic", "d.zip: Events.csv:2: expected 4 fields"},
        {"Events.csv", "A,t,Generic,\nB,t,Other,",
         "d.zip: Events.csv:2: the event type \"Other\" is neither"},
        {"Events.csv", "A,t,Generic,\n\nA,t,Funnel,", "d.zip: Events.csv:3: the event \"A\" is listed twice"},
        {"Parameters.csv", "A,p\nA,q", "d.zip: Parameters.csv:2: the event \"A\" has two rows"},
        {"FunnelSteps.csv", "f,1,s\nf,2", "d.zip: FunnelSteps.csv:2: expected 3 fields"},
    };
    for (const Case& c : cases) {
        Tables tables = GoodTables();
        tables[c.entry] = c.text;
        const std::string message = MessageOf<AnalyticsServiceException>(
            [&] { ZipEventsImporter::Import(Archive(tables), "d.zip"); });
        // rfind with position 0 can match only at the start, so this tests a prefix and the
        // message may continue after it.
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
    }
}

TEST(ZipEventsImporterTest, AMissingEntryFailsNamingIt) {
    Tables tables = GoodTables();
    tables.erase("Funnels.csv");
    EXPECT_EQ(
        MessageOf<AnalyticsServiceException>([&] { ZipEventsImporter::Import(Archive(tables), "d.zip"); }),
        "d.zip: the archive has no entry \"Funnels.csv\"");
}

TEST(ZipEventsImporterTest, DamagedArchivesAreErrorsNotCrashes) {
    const std::string good = Archive(GoodTables());
    // A zip is read from the end record at its tail, which is at least 22 bytes long, so losing
    // the last 10 bytes already makes the archive unreadable.
    const std::string inputs[] = {"not a zip", good.substr(0, good.size() / 2),
                                  good.substr(0, good.size() - 10)};
    for (const auto& input : inputs) {
        const std::string message =
            MessageOf<Engine::ZipException>([&] { ZipEventsImporter::Import(input, "broken.zip"); });
        EXPECT_EQ(message.rfind("broken.zip: ", 0), 0u) << message;
    }
    // An empty file reads as an archive without entries.
    EXPECT_EQ(MessageOf<AnalyticsServiceException>([] { ZipEventsImporter::Import("", "empty.zip"); }),
              "empty.zip: the archive has no entry \"Events.csv\"");
    // With a single argument the string is a path to open, and the path itself becomes the name in
    // the message.
    EXPECT_EQ(MessageOf<Engine::ZipException>([] { ZipEventsImporter::Import("/nonexistent/defs.zip"); }),
              "/nonexistent/defs.zip: cannot open the archive");
}

TEST(ZipEventsImporterTest, AnEntryOverTheSizeLimitIsRefusedByName) {
    Tables tables = GoodTables();
    // One byte over the limit is the smallest size that must be refused.
    tables["Parameters.csv"] = std::string(Engine::ZipArchive::kMaxEntrySize + 1, 'a');
    const std::string message =
        MessageOf<Engine::ZipException>([&] { ZipEventsImporter::Import(Archive(tables), "big.zip"); });
    // This message gives the full name inside the archive, folder included, whereas the table
    // errors above give the bare file name.
    EXPECT_EQ(message, "big.zip: entry 'defs/Parameters.csv': larger than 16 MiB uncompressed");
}

// Replays the importer's fuzzing corpus: every input imports or fails with the archive's
// or the tables' error, nothing else.
TEST(ZipEventsImporterTest, TheFuzzCorpusImportsOrFailsCleanly) {
    const auto folder = std::filesystem::path(ZELVANE_SOURCE_DIR) / "fuzz" / "analytics-archive" / "corpus";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        // The parentheses around the first iterator keep this line from being parsed as a function
        // declaration.
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        try {
            ZipEventsImporter::Import(bytes, entry.path().filename().string());
        } catch (const Engine::ZipException&) {
        } catch (const AnalyticsServiceException&) {
        }
        ++count;
    }
    // An empty folder would let the loop pass without trying anything.
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace AnalyticsTesting
