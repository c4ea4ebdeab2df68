/*
 * Runs an application entry through its whole start-up and checks the order of steps, progress,
 * timing report, failures and the life of the loading screen. TestEntry overrides the steps, and
 * it, its units and its recording screen write to one shared journal, whose order is then
 * compared. A test makes the entry on an inactive object, configures it, wakes it and runs frames
 * until the awaited steps are through. Time comes from a static counter, so durations are exact.
 * Console, scenes, content folder and exception logger are shared state, which the tests clear or
 * restore where it matters.
 */
#include "framework/bootstrap/BaseApplicationEntry.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Assets/ContentFolder.h"
#include "engine/Core/WallClock.h"
#include "engine/Loop/Application.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/UnobservedExceptions.h"
#include "engine/Tasks/Waits.h"
#include "framework/bootstrap/BootstrapException.h"
#include "framework/bootstrap/DefaultLoadingScreen.h"
#include "tests/support/TestEngine.h"

namespace {

using Engine::LogType;
using KalvoraGames::Base::IInitializable;
using KalvoraGames::Base::IProgressReceiver;
using KalvoraGames::Bootstrap::BaseApplicationEntry;
using KalvoraGames::Bootstrap::BaseLoadingScreen;
using KalvoraGames::Bootstrap::BootstrapException;
using Journal = std::vector<std::string>;
using Mode = BaseApplicationEntry::LoadingScreenMode;
using Moment = BaseApplicationEntry::LoadingScreenLoadMoment;
using State = BaseApplicationEntry::StartupState;

// A loading screen that writes what it is told into the journal.
class RecordingLoadingScreen final : public BaseLoadingScreen {
public:
    // The journal is borrowed, not owned, and must outlive the calls made to this screen.
    explicit RecordingLoadingScreen(Journal* journal) : _journal(journal) {}
    // Each overload writes a different form, such as "screen value 1" or "screen 1 ''", so a test
    // can tell which one was called.
    void Report(float value) override { _journal->push_back(fmt::format("screen value {}", value)); }
    void Report(const std::string& message) override {
        _journal->push_back("screen message '" + message + "'");
    }
    void Report(float value, const std::string& message) override {
        _journal->push_back(fmt::format("screen {} '{}'", value, message));
    }
    // Returns a finished task, so opening the screen costs no frame and the frame counts in the
    // tests depend on the units alone.
    Engine::Task<> Open() override {
        _journal->push_back("screen Open");
        return Engine::Task<>::CompletedTask();
    }
    Engine::Task<> Close() override {
        _journal->push_back("screen Close");
        return Engine::Task<>::CompletedTask();
    }

private:
    Journal* _journal;
};

// A progress receiver that records values and messages.
class RecordingListener final : public IProgressReceiver {
public:
    // Bare values, quoted messages and the pair of both stay distinguishable: "0.5", "''" and "1
    // ''".
    void Report(float value) override { entries.push_back(fmt::format("{}", value)); }
    void Report(const std::string& message) override { entries.push_back("'" + message + "'"); }
    void Report(float value, const std::string& message) override {
        entries.push_back(fmt::format("{} '{}'", value, message));
    }
    Journal entries;
};

// A start-up unit: reports its values, waits the frames, then fails when told to.
class FakeUnit final : public IInitializable {
public:
    FakeUnit(Journal* journal, std::string name, std::vector<float> reports = {}, int frames = 0,
             bool fails = false)
        : _journal(journal),
          _name(std::move(name)),
          _reports(std::move(reports)),
          _frames(frames),
          _fails(fails) {}

    // The reports go out before the first wait. With frames at 0 the unit finishes without
    // waiting; with 1 and fails set, it throws a frame after it began.
    Engine::Task<> Initialize(std::shared_ptr<IProgressReceiver> progress) override {
        _journal->push_back("init " + _name);
        for (float value : _reports) {
            progress->Report(value);
        }
        for (int i = 0; i < _frames; ++i) {
            co_await Engine::Tasks::NextFrame();
        }
        if (_fails) {
            throw std::runtime_error("unit " + _name + " broke");
        }
    }

private:
    Journal* _journal;
    std::string _name;
    std::vector<float> _reports;
    int _frames;
    bool _fails;
};

// An entry whose content is given by the test.
class TestEntry final : public BaseApplicationEntry {
public:
    explicit TestEntry(Journal* journal) : _journal(journal) {}

    // Read in SetupCompositionRoot, so the list must be filled before the entry wakes.
    std::vector<std::shared_ptr<IInitializable>> units;
    // Runs parallel to units by index and may be shorter; a unit without a flag counts as not
    // ignored.
    std::vector<bool> ignored;
    bool recordingScreen = true;
    std::string releaseName = "DefaultReleaseLoadingScreen";
    std::int64_t preInitializeMilliseconds = 0;
    bool postInitializeFails = false;

    using BaseApplicationEntry::AddInitializable;
    using BaseApplicationEntry::LoadingLog;
    // Opens the base class's reference to tests. The reference turns false once the screen is
    // destroyed, which is how the tests observe its life.
    Engine::Ref<BaseLoadingScreen> Screen() const { return LoadingScreen; }

protected:
    std::string LoadingScreenReleaseTemplateName() const override { return releaseName; }
    Engine::Task<Engine::Ref<BaseLoadingScreen>> LoadLoadingScreen() override {
        _journal->push_back("LoadLoadingScreen");
        // The journal line above is written in both cases; only the source of the screen differs.
        // The base loader is used where template lookup itself is under test.
        if (!recordingScreen) {
            return BaseApplicationEntry::LoadLoadingScreen();
        }
        auto object = Engine::SceneObject::Create("RecordingScreen");
        auto* screen = object->AddComponent<RecordingLoadingScreen>(_journal);
        return Engine::Task<Engine::Ref<BaseLoadingScreen>>::FromResult(
            Engine::Ref<BaseLoadingScreen>(screen));
    }
    void ApplySettings() override { _journal->push_back("ApplySettings"); }
    void SetupCompositionRoot() override {
        _journal->push_back("SetupCompositionRoot");
        for (std::size_t i = 0; i < units.size(); ++i) {
            AddInitializable(units[i], i < ignored.size() && ignored[i]);
        }
    }
    Engine::Task<> PreInitialize() override {
        _journal->push_back("PreInitialize");
        if (preInitializeMilliseconds > 0) {
            // Advances the fake clock instead of sleeping, so this step lasts exactly the given
            // time in the report and the test doesn't slow down.
            clockMs += preInitializeMilliseconds;
        }
        return Engine::Task<>::CompletedTask();
    }
    Engine::Task<> PostInitialize() override {
        _journal->push_back("PostInitialize");
        if (postInitializeFails) {
            // This function is no coroutine, so the exception leaves the call itself, before there
            // is a task to await. The entry has to handle that as a failed step too.
            throw std::runtime_error("no level");
        }
        return Engine::Task<>::CompletedTask();
    }

public:
    // Static because the fixture's clock source reads it without having an entry at hand.
    static inline std::int64_t clockMs = 0;

private:
    Journal* _journal;
};

class BaseApplicationEntryTest : public ::testing::Test {
protected:
    // Setting the clock back to 1000 for each test drops time that an earlier test added.
    BaseApplicationEntryTest() : _clock([] { return TestEntry::clockMs; }) { TestEntry::clockMs = 1000; }
    // The logger stays installed after its entry is destroyed, so it is removed here to keep it
    // out of the next test.
    ~BaseApplicationEntryTest() override { BaseApplicationEntry::RemoveExceptionLogger(); }

    // An entry on an inactive object, so its settings can be made before it wakes.
    TestEntry& MakeEntry() {
        // Replaces the previous entry object, so tests that loop over cases destroy the old one
        // before they call this again.
        _entryObject = Engine::SceneObject::Create("Entry");
        _entryObject->SetActive(false);
        return *_entryObject->AddComponent<TestEntry>(&journal);
    }
    void Wake() { _entryObject->SetActive(true); }
    // Finds the first log message that starts with "Message: " and splits it into lines; the
    // result is empty when no report was logged.
    std::vector<std::string> ReportLines() {
        for (const auto& line : engine.Console().Messages(LogType::Log)) {
            if (line.rfind("Message: ", 0) == 0) {
                std::vector<std::string> lines;
                std::size_t start = 0;
                // Only text ended by a newline counts as a line: "a\nb\n" gives two lines, and a
                // rest without a newline would be dropped.
                for (std::size_t end; (end = line.find('\n', start)) != std::string::npos; start = end + 1) {
                    lines.push_back(line.substr(start, end - start));
                }
                return lines;
            }
        }
        return {};
    }

    Testing::TestEngine engine;
    Journal journal;
    std::shared_ptr<Engine::SceneObject> _entryObject;

private:
    Engine::WallClock::ScopedSource _clock;
};

TEST_F(BaseApplicationEntryTest, StepsRunInOrderWithTheLoadingScreenBeforeOrAfterTheCompositionRoot) {
    const Journal screenSteps = {"LoadLoadingScreen", "screen 0 ''", "screen Open"};
    for (Moment moment : {Moment::BeforeSetupCompositionRoot, Moment::AfterSetupCompositionRoot}) {
        SCOPED_TRACE(static_cast<int>(moment));
        journal.clear();
        // ReportLines takes the first report it finds, so without this the second pass would read
        // the report of the first.
        engine.Console().Clear();
        auto& entry = MakeEntry();
        entry.SetLoadingScreenLoadMoment(moment);
        entry.units = {std::make_shared<FakeUnit>(&journal, "A")};
        Wake();
        engine.RunFrames(2);
        ASSERT_EQ(entry.startupState(), State::Completed);

        Journal expected = {"ApplySettings"};
        Journal root = {"SetupCompositionRoot"};
        if (moment == Moment::BeforeSetupCompositionRoot) {
            expected.insert(expected.end(), screenSteps.begin(), screenSteps.end());
            expected.insert(expected.end(), root.begin(), root.end());
        } else {
            expected.insert(expected.end(), root.begin(), root.end());
            expected.insert(expected.end(), screenSteps.begin(), screenSteps.end());
        }
        // The unit reports nothing itself; the empty message follows its run, and the full bar
        // comes once the units are through.
        for (const char* step : {"PreInitialize", "init A", "screen message ''", "screen 1 ''",
                                 "PostInitialize", "screen Close"}) {
            expected.emplace_back(step);
        }
        EXPECT_EQ(journal, expected);

        std::vector<std::string> keys;
        for (const auto& entryLine : entry.LoadingLog().Entries()) {
            keys.push_back(entryLine.Message);
        }
        Journal expectedKeys = {"Apply Settings."};
        Journal screenKeys = {"Load Loading Screen.", "Show Loading Screen."};
        if (moment == Moment::BeforeSetupCompositionRoot) {
            expectedKeys.insert(expectedKeys.end(), screenKeys.begin(), screenKeys.end());
            expectedKeys.emplace_back("Setup Composition Root.");
        } else {
            expectedKeys.emplace_back("Setup Composition Root.");
            expectedKeys.insert(expectedKeys.end(), screenKeys.begin(), screenKeys.end());
        }
        for (const char* key : {"Pre Initialize.", "Initialized: FakeUnit", "Initialize.", "Post Initialize.",
                                "Hide Loading Screen.", "Complete Initialization."}) {
            expectedKeys.emplace_back(key);
        }
        EXPECT_EQ(keys, expectedKeys);
        // Ten keys are expected with one unit, four up to the composition root and six after it,
        // and the report has one line for each.
        EXPECT_EQ(ReportLines().size(), expectedKeys.size());
        // Destroyed at once, so the next pass starts without this entry.
        Engine::DestroyImmediate(_entryObject);
    }
}

TEST_F(BaseApplicationEntryTest, TimingReportIsOneConsoleLineOfTimedEntries) {
    auto& entry = MakeEntry();
    entry.preInitializeMilliseconds = 250;
    Wake();
    engine.RunFrames(2);
    auto lines = ReportLines();
    // Without units there are nine entries. Pre Initialize is the fifth, index 4, whether the
    // screen loads before or after the composition root.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "Message: Apply Settings. Duration: 0 ms.");
    EXPECT_EQ(lines[4], "Message: Pre Initialize. Duration: 250 ms.");
    // The clock moves only in PreInitialize, so other steps take exactly 0 ms.
    EXPECT_EQ(lines[8], "Message: Complete Initialization. Duration: 0 ms.");
}

TEST_F(BaseApplicationEntryTest, WithoutTheReportNoSampleIsTakenButEveryStepRuns) {
    auto& entry = MakeEntry();
    entry.SetIsLogReport(false);
    entry.units = {std::make_shared<FakeUnit>(&journal, "A")};
    Wake();
    engine.RunFrames(2);
    EXPECT_EQ(entry.startupState(), State::Completed);
    EXPECT_TRUE(entry.LoadingLog().Entries().empty());
    EXPECT_TRUE(ReportLines().empty());
    EXPECT_THAT(journal, ::testing::Contains("PostInitialize"));
    EXPECT_THAT(journal, ::testing::Contains("init A"));
}

TEST_F(BaseApplicationEntryTest, UnitsRunOneAfterAnotherUnderAnAggregateThatLeavesIgnoredOnesOut) {
    auto& entry = MakeEntry();
    auto listener = std::make_shared<RecordingListener>();
    entry.AddProgressListener(listener);
    entry.units = {std::make_shared<FakeUnit>(&journal, "A", std::vector<float>{0.5f, 1.0f}, 2),
                   std::make_shared<FakeUnit>(&journal, "Ignored", std::vector<float>{0.3f}),
                   std::make_shared<FakeUnit>(&journal, "B", std::vector<float>{1.0f})};
    // Two units count towards the progress, so each contributes half of the bar.
    entry.ignored = {false, true, false};
    Wake();
    engine.RunFrames(1);
    // A waits two frames; B must not have begun.
    EXPECT_THAT(journal, ::testing::Not(::testing::Contains("init B")));
    engine.RunFrames(4);
    ASSERT_EQ(entry.startupState(), State::Completed);
    // A's 0.5 and 1 become 0.25 and 0.5, then an empty message marks its end. The ignored unit's
    // 0.3 yields no value, only its message. B's 1 gives (1 + 1) / 2 = 1 and a message, and the
    // last entry closes the bar.
    EXPECT_EQ(listener->entries, (Journal{"0.25", "0.5", "''", "''", "1", "''", "1 ''"}));
    // Nine step entries plus one for each of the three units: being ignored affects progress, not
    // the log.
    EXPECT_EQ(entry.LoadingLog().Entries().size(), 12u);
}

TEST_F(BaseApplicationEntryTest, WithoutUnitsListenersStillHearTheEnd) {
    auto& entry = MakeEntry();
    auto listener = std::make_shared<RecordingListener>();
    entry.AddProgressListener(listener);
    Wake();
    engine.RunFrames(2);
    EXPECT_EQ(listener->entries, Journal{"1 ''"});
}

TEST_F(BaseApplicationEntryTest, SameUnitObjectTwiceIsRefusedButTwoOfOneTypeAreAccepted) {
    auto& entry = MakeEntry();
    auto unit = std::make_shared<FakeUnit>(&journal, "A");
    entry.AddInitializable(unit, false);
    entry.AddInitializable(std::make_shared<FakeUnit>(&journal, "B"), false);
    try {
        // The differing flag doesn't matter; the same object is refused either way.
        entry.AddInitializable(unit, true);
        FAIL() << "no exception";
    } catch (const BootstrapException& error) {
        // The pattern must match the whole text, so the wildcard leaves room for a namespace
        // before the type name.
        EXPECT_THAT(error.what(), ::testing::MatchesRegex("Can't add same instance of .*FakeUnit twice\\."));
    }
}

TEST_F(BaseApplicationEntryTest, FailingUnitEndsTheStartUpWithoutShowingAFinishedBar) {
    auto& entry = MakeEntry();
    entry.SetLoadingScreenMode(Mode::KillWhenInitCompleted);
    entry.units = {std::make_shared<FakeUnit>(&journal, "A", std::vector<float>{0.5f}),
                   std::make_shared<FakeUnit>(&journal, "Broken", std::vector<float>{}, 1, true),
                   std::make_shared<FakeUnit>(&journal, "Never")};
    Wake();
    // Taken while the broken unit is still waiting for its frame, because the completion will
    // destroy the screen.
    auto screen = entry.Screen();
    engine.RunFrames(3);

    EXPECT_EQ(entry.startupState(), State::Failed);
    EXPECT_THAT(journal, ::testing::Not(::testing::Contains("init Never")));
    // Both ways of reporting a full bar are ruled out, the value with a message here and the bare
    // value below.
    EXPECT_THAT(journal, ::testing::Not(::testing::Contains("screen 1 ''")));
    EXPECT_THAT(journal, ::testing::Not(::testing::Contains("screen value 1")));
    // Being the last entry, it also shows that the screen was not closed after the failure
    // message.
    EXPECT_EQ(journal.back(), "screen message 'Start-up failed at 'Initialize.'.'");
    EXPECT_THAT(journal, ::testing::Not(::testing::Contains("PostInitialize")));
    EXPECT_FALSE(screen);  // destroyed by the completion that still ran
    EXPECT_TRUE(engine.Console().Contains(LogType::Exception,
                                          "Initialization process failed. For reason see inner exception."));
    EXPECT_TRUE(ReportLines().empty());
}

TEST_F(BaseApplicationEntryTest, FailingLaterStepTellsTheScreenWhichStepFailed) {
    auto& entry = MakeEntry();
    entry.postInitializeFails = true;
    Wake();
    engine.RunFrames(2);
    EXPECT_EQ(entry.startupState(), State::Failed);
    // The message quotes the failed step by the same key that the timing log uses.
    EXPECT_EQ(journal.back(), "screen message 'Start-up failed at 'Post Initialize.'.'");
    EXPECT_TRUE(engine.Console().Contains(LogType::Exception, "no level"));
}

TEST_F(BaseApplicationEntryTest, UnobservedTaskErrorsAreStillLoggedAfterTheEntryIsDestroyed) {
    MakeEntry();
    Wake();
    // With the default logging gone, only the logger installed by the entry can put the error on
    // the console.
    engine.RunFrames(2);
    // Another handler takes away the default console logging.
    auto quiet = Engine::Tasks::UnobservedExceptions::AddHandler([](std::exception_ptr) {});
    Engine::DestroyImmediate(_entryObject);
    ASSERT_TRUE(BaseApplicationEntry::IsExceptionLoggerInstalled());

    auto failing = []() -> Engine::Task<> {
        co_await Engine::Tasks::NextFrame();
        throw std::runtime_error("lost in the background");
    };
    // Nobody awaits the forgotten task, so its exception, thrown a frame later, ends up with the
    // unobserved handlers.
    failing().Forget();
    engine.RunFrames(2);
    Engine::Tasks::UnobservedExceptions::RemoveHandler(quiet);
    EXPECT_TRUE(engine.Console().Contains(LogType::Exception, "lost in the background"));
}

TEST_F(BaseApplicationEntryTest, LoadingScreenLivesAsItsModeSays) {
    struct Case {
        Mode mode;
        bool aliveAfterCompletion;
        bool aliveAfterEntryDestroyed;
    };
    for (const Case& c :
         {Case{Mode::MakeDontDestroy, true, true}, Case{Mode::KillWhenEntryDestroyed, true, false},
          Case{Mode::KillWhenInitCompleted, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        auto& entry = MakeEntry();
        entry.SetLoadingScreenMode(c.mode);
        // The one-frame wait keeps the start-up unfinished when Wake returns, so the screen can be
        // checked before completion has had a chance to destroy it.
        entry.units = {std::make_shared<FakeUnit>(&journal, "Slow", std::vector<float>{}, 1)};
        Wake();
        auto screen = entry.Screen();
        ASSERT_TRUE(screen);
        // Compares two conditions, so it also fails if a screen of another mode lands in the
        // persistent scene.
        EXPECT_EQ(screen->sceneObject().scene()->name() == Engine::SceneManager::kDontDestroyOnLoadSceneName,
                  c.mode == Mode::MakeDontDestroy);
        engine.RunFrames(3);
        EXPECT_EQ(static_cast<bool>(screen), c.aliveAfterCompletion);
        Engine::Destroy(_entryObject);
        // Destroy takes effect only with a frame, unlike DestroyImmediate, so the check has to
        // wait for one.
        engine.RunFrames(1);
        EXPECT_EQ(static_cast<bool>(screen), c.aliveAfterEntryDestroyed);
        // A screen that outlived its entry is removed by hand, or it would remain during the next
        // case.
        if (screen) {
            Engine::DestroyImmediate(&screen->sceneObject());
        }
    }
}

TEST_F(BaseApplicationEntryTest, BootstrapSceneIsUnloadedWhenSoSet) {
    Engine::SceneManager::CreateScene("Level");
    Engine::Scene& bootstrap = Engine::SceneManager::CreateScene("Bootstrap");
    Engine::SceneManager::SetActiveScene(bootstrap);
    auto& entry = MakeEntry();
    entry.SetIsUnloadBootstrapScene(true);
    Wake();
    // Start-up without units is through after two frames; the rest gives the unload time to
    // finish.
    engine.RunFrames(4);
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Bootstrap"), nullptr);
    EXPECT_NE(Engine::SceneManager::GetSceneByName("Level"), nullptr);
}

TEST_F(BaseApplicationEntryTest, DefaultLoaderTakesTheBuiltInScreenOfTheBuildKind) {
    // Other tests of this program point the content folder elsewhere.
    const std::string previous = Engine::ContentFolder::Current();
    // The folder is static, so the previous value is kept above and put back at the end for later
    // tests.
    Engine::ContentFolder::Set(Engine::ContentFolder::Locate());
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        Engine::Application::SetIsDebugBuild(debug);
        auto& entry = MakeEntry();
        // Sends the load to the base class, which picks the template by build kind.
        entry.recordingScreen = false;
        Wake();
        auto screen = entry.Screen();
        ASSERT_TRUE(screen) << ::testing::PrintToString(engine.Console().Messages(LogType::Exception));
        EXPECT_NE(dynamic_cast<KalvoraGames::Bootstrap::DefaultLoadingScreen*>(screen.Get()), nullptr);
        EXPECT_EQ(screen->sceneObject().name(),
                  debug ? "DefaultDebugLoadingScreen(Clone)" : "DefaultReleaseLoadingScreen(Clone)");
        engine.RunFrames(2);
        EXPECT_EQ(entry.startupState(), State::Completed);
        // The screen object still exists here; closing it only made it inactive.
        EXPECT_FALSE(screen->sceneObject().activeSelf());  // hidden at the end
        Engine::DestroyImmediate(_entryObject);
        Engine::DestroyImmediate(&screen->sceneObject());
    }
    Engine::ContentFolder::Set(previous);
}

TEST_F(BaseApplicationEntryTest, DefaultLoaderNamesAMissingTemplateOrComponent) {
    const std::string previous = Engine::ContentFolder::Current();
    const auto content = engine.DataPath() / "content";
    std::filesystem::create_directories(content / "resources");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // loader reads it. The object has a name but no loading screen component.
    std::ofstream(content / "resources" / "Plain.json") << R"({"name": "Plain"})";
    Engine::ContentFolder::Set(content.string());
    // The release template name is the one TestEntry overrides, so the debug build must be off for
    // the case's name to be used.
    Engine::Application::SetIsDebugBuild(false);

    struct Case {
        std::string name;
        std::string message;
    };
    for (const Case& c :
         {Case{"Missing", "Prefab with name: Missing not found."},
          Case{"Plain", "Prefab with name: Plain not contain component: BaseLoadingScreen"}}) {
        SCOPED_TRACE(c.name);
        engine.Console().Clear();
        auto& entry = MakeEntry();
        entry.recordingScreen = false;
        entry.releaseName = c.name;
        Wake();
        // No frame is run: the load fails within Wake, and the start-up ends there.
        EXPECT_EQ(entry.startupState(), State::Failed);
        EXPECT_TRUE(engine.Console().Contains(LogType::Exception, c.message));
        // The screen loads before the composition root by default, so a failed load must keep the
        // root from being set up.
        EXPECT_THAT(journal, ::testing::Not(::testing::Contains("SetupCompositionRoot")));
        Engine::DestroyImmediate(_entryObject);
    }
    Engine::ContentFolder::Set(previous);
}

}  // namespace
