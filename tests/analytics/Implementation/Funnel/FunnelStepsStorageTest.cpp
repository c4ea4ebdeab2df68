/*
 * Checks how the completed steps of a funnel are kept in the preferences, as a JSON record under a
 * key made of a fixed prefix and the funnel id. Steps are added through one storage object and
 * then read back through the preferences, through a second storage on the same funnel, or from the
 * file on disk. A storage reads its record when it is constructed, so a new object stands for a
 * restart of the game.
 */
#include "analytics/Implementation/Funnel/FunnelStepsStorage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "analytics/Implementation/Funnel/StubFunnelStepsStorage.h"
#include "engine/Storage/Prefs.h"
#include "tests/analytics/Support/AnalyticsFixture.h"

namespace AnalyticsTesting {
namespace {

class FunnelStepsStorageTest : public AnalyticsFixture {
protected:
    // Reads the file itself, not the values Prefs holds in memory, so it shows what would survive
    // a crash at that moment. A file that can't be opened gives an empty string.
    std::string PrefsFileText() const {
        std::ifstream file(engine.DataPath() / Engine::Prefs::kFileName);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

TEST_F(FunnelStepsStorageTest, NewStepsAreWrittenOnceInFirstReportOrder) {
    FunnelStepsStorage storage("onboarding");
    EXPECT_FALSE(storage.ContainsStep("a"));
    storage.AddStep("a");
    storage.AddStep("b");
    // The repeated "a" neither adds an entry nor moves the first one.
    storage.AddStep("a");
    EXPECT_TRUE(storage.ContainsStep("a"));
    EXPECT_EQ(Engine::Prefs::GetString("funnel_event_pass_mark-onboarding"), R"({"steps":["a","b"]})");
}

TEST_F(FunnelStepsStorageTest, StepsClearedAreLeftOutOfTheNextRecordAndTextIsQuotedAsJson) {
    FunnelStepsStorage storage("f");
    storage.AddStep("a");
    storage.Clear();
    storage.AddStep(R"(say "hi"\)");
    storage.AddStep("b");
    EXPECT_FALSE(storage.ContainsStep("a"));
    EXPECT_EQ(Engine::Prefs::GetString("funnel_event_pass_mark-f"), R"({"steps":["say \"hi\"\\","b"]})");
}

TEST_F(FunnelStepsStorageTest, AStorageAfterARestartKnowsTheStepsAndAppendsAfterThem) {
    // Each temporary is gone at the end of its statement, so the second one can know "a" only from
    // the preferences. It must keep that step when it writes "b".
    FunnelStepsStorage("f").AddStep("a");
    FunnelStepsStorage("f").AddStep("b");
    FunnelStepsStorage again("f");
    EXPECT_TRUE(again.ContainsStep("a"));
    EXPECT_TRUE(again.ContainsStep("b"));
    again.AddStep("c");
    EXPECT_EQ(Engine::Prefs::GetString("funnel_event_pass_mark-f"), R"({"steps":["a","b","c"]})");
}

TEST_F(FunnelStepsStorageTest, EveryChangeReachesThePreferencesFileAtOnce) {
    FunnelStepsStorage storage("f");
    storage.AddStep("a");
    EXPECT_NE(PrefsFileText().find("funnel_event_pass_mark-f"), std::string::npos);
    storage.Clear();
    // Clear removes the whole key instead of storing an empty list, and the file reflects this
    // without a separate save.
    EXPECT_EQ(PrefsFileText().find("funnel_event_pass_mark-f"), std::string::npos);
    EXPECT_FALSE(Engine::Prefs::HasKey("funnel_event_pass_mark-f"));
    EXPECT_FALSE(FunnelStepsStorage("f").ContainsStep("a"));
}

TEST_F(FunnelStepsStorageTest, FunnelsKeepSeparateKeysWithTheirIdsUnchanged) {
    FunnelStepsStorage("one").AddStep("a");
    FunnelStepsStorage("two, with spaces!").AddStep("b");
    EXPECT_EQ(Engine::Prefs::GetString("funnel_event_pass_mark-one"), R"({"steps":["a"]})");
    EXPECT_EQ(Engine::Prefs::GetString("funnel_event_pass_mark-two, with spaces!"), R"({"steps":["b"]})");
    EXPECT_FALSE(FunnelStepsStorage("one").ContainsStep("b"));
}

TEST_F(FunnelStepsStorageTest, AnUnreadableRecordIsWarnedAboutAndOverwrittenByTheNextStep) {
    // In turn: no JSON at all, an array as the root, no "steps" member, "steps" that isn't an
    // array, and an array with an element that isn't a string. The last one does contain "a", but
    // a single bad element discards the whole record.
    const char* records[] = {"not json", "[1,2]", R"({"other":[]})", R"({"steps":"a"})",
                             R"({"steps":["a",3]})"};
    for (const char* record : records) {
        Engine::Prefs::SetString("funnel_event_pass_mark-f", record);
        // Drops the warning of the previous record, which names the same key and would otherwise
        // satisfy the check below.
        engine.Console().Clear();
        FunnelStepsStorage storage("f");
        EXPECT_TRUE(engine.Console().Contains(Engine::LogType::Warning, "'funnel_event_pass_mark-f'"))
            << record;
        EXPECT_FALSE(storage.ContainsStep("a")) << record;
        storage.AddStep("b");
        EXPECT_EQ(Engine::Prefs::GetString("funnel_event_pass_mark-f"), R"({"steps":["b"]})") << record;
    }
}

TEST(StubFunnelStepsStorageTest, KeepsNothing) {
    StubFunnelStepsStorage stub;
    stub.AddStep("a");
    EXPECT_FALSE(stub.ContainsStep("a"));
    EXPECT_EQ(stub.FunnelId(), "");
}

}  // namespace
}  // namespace AnalyticsTesting
