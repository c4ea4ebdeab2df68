/*
 * Tests a key-value store kept in one JSON file. Building a store loads the file, Set changes only
 * memory and marks it pending, and the next frame update writes the whole object in a single
 * replace; Dispose and an accepted quit write whatever is still pending. The tests raise frames by
 * hand through a fake sender, so they decide exactly when a write may happen, and build a second
 * store to stand for a restart. Much of the coverage is about failure: unreadable files, values
 * that cannot be written, blocked or read-only folders and killed processes.
 */
#include "framework/core/Services/PlayerState/LoadSaveService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Events/Event.h"
#include "engine/Loop/Application.h"
#include "engine/Storage/File.h"
#include "framework/core/Services/PlayerState/InvalidCastException.h"
#include "tests/support/TestEngine.h"

namespace {

using Engine::File;
using Engine::LogType;
using KalvoraGames::Core::InvalidCastException;
using KalvoraGames::Core::LoadSaveService;

struct LevelData {
    int LevelId = 0;
    std::string Name;
    bool operator==(const LevelData&) const = default;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(LevelData, LevelId, Name)
};

// Records of the game's own file, members in declaration order.
struct AirplanesProgress {
    std::vector<int> _unlockedAirplanesIds;
    int _currentAirplaneConfigId = 0;
    ZELVANE_STORED_RECORD(AirplanesProgress, _unlockedAirplanesIds, _currentAirplaneConfigId)
};
struct AirplaneIds {
    int ViewId = 0;
    int PhysId = 0;
    ZELVANE_STORED_RECORD(AirplaneIds, ViewId, PhysId)
};

// Frame updates raised by hand.
class FakeUpdateSender final : public KalvoraGames::Base::IUpdateSender {
public:
    Engine::EventHandle<float>& OnUpdate() override { return _update; }
    Engine::EventHandle<float>& OnFixedUpdate() override { return _fixedUpdate; }
    Engine::EventHandle<float>& OnLateUpdate() override { return _lateUpdate; }
    // Raises only the update event, the one the store writes on; the other two exist to satisfy
    // the interface.
    void Frame() { _update.Invoke(1.0f / 60.0f); }

private:
    Engine::Event<float> _update;
    Engine::Event<float> _fixedUpdate;
    Engine::Event<float> _lateUpdate;
};

class LoadSaveServiceTest : public ::testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return (engine.DataPath() / name).string(); }
    std::string StatePath() const { return PathOf(LoadSaveService::FileName); }
    std::string ReadState() const { return File::ReadAllText(StatePath()); }
    void WriteState(const std::string& text) const { File::WriteAllTextAtomic(StatePath(), text); }
    // The file is read during construction, so a test that needs existing content must call
    // WriteState first. Stores made in one test share the sender and the data folder.
    std::unique_ptr<LoadSaveService> MakeStore() { return std::make_unique<LoadSaveService>(sender); }

    Testing::TestEngine engine;
    std::shared_ptr<FakeUpdateSender> sender = std::make_shared<FakeUpdateSender>();
};

TEST_F(LoadSaveServiceTest, FirstStartCreatesTheFileHoldingAnEmptyObject) {
    auto store = MakeStore();
    EXPECT_EQ(ReadState(), "{}");
    // Starts as true so that the check below shows a miss resetting the output to false instead of
    // leaving it alone.
    bool flag = true;
    EXPECT_FALSE(store->TryGet("anything", flag));
    EXPECT_FALSE(flag);
    EXPECT_EQ(engine.Console().Count(LogType::Error), 0u);
}

TEST_F(LoadSaveServiceTest, ChangesOfOneFrameAreWrittenOnceAtTheNextUpdateInInsertionOrder) {
    auto store = MakeStore();
    store->Set("zeta", true);
    store->Set("alpha", LevelData{3, "Ünïcode"});
    store->Set("zeta", false);  // replacing keeps the key's place
    store->Set("count", 7);
    EXPECT_EQ(ReadState(), "{}");

    sender->Frame();
    // "zeta" was set first and replaced third, so it stands first with its last value, false.
    const std::string expected = R"({"zeta":false,"alpha":{"LevelId":3,"Name":"Ünïcode"},"count":7})";
    EXPECT_EQ(ReadState(), expected);

    // A frame without changes writes nothing: a removed file stays removed.
    File::Delete(StatePath());
    sender->Frame();
    EXPECT_FALSE(File::Exists(StatePath()));
}

TEST_F(LoadSaveServiceTest, ValueSetDuringTheRunComesBackAsTheSameObject) {
    auto store = MakeStore();
    auto level = std::make_shared<LevelData>(LevelData{4, "x"});
    store->Set("LevelData", level);
    std::shared_ptr<LevelData> read;
    ASSERT_TRUE(store->TryGet("LevelData", read));
    // Compares addresses, not contents: during a run the store hands back the very object it was
    // given, without a trip through JSON.
    EXPECT_EQ(read.get(), level.get());
}

TEST_F(LoadSaveServiceTest, AfterARestartValuesComeBackConvertedFromTheFile) {
    {
        auto store = MakeStore();
        store->Set("flag", true);
        store->Set("record", std::make_shared<LevelData>(LevelData{9, "nine"}));
        store->Set("value", LevelData{2, "two"});
        store->Set("count", 5);
        sender->Frame();
    }
    auto store = MakeStore();
    bool flag = false;
    ASSERT_TRUE(store->TryGet("flag", flag));
    EXPECT_TRUE(flag);
    std::shared_ptr<LevelData> record;
    ASSERT_TRUE(store->TryGet("record", record));
    EXPECT_EQ(*record, (LevelData{9, "nine"}));
    // Unlike "record", this key was stored by value and is read by value; both forms survive the
    // restart.
    LevelData value;
    ASSERT_TRUE(store->TryGet("value", value));
    EXPECT_EQ(value, (LevelData{2, "two"}));
    // Whole numbers read back as 64-bit integers; asking for another type is a cast error.
    std::int64_t count = 0;
    ASSERT_TRUE(store->TryGet("count", count));
    EXPECT_EQ(count, 5);
    int narrow = 0;
    // The stored 5 would fit an int, but the match is on type and not on range, so the narrower
    // request is still refused.
    EXPECT_THROW(store->TryGet("count", narrow), InvalidCastException);
    EXPECT_EQ(engine.Console().Count(LogType::Error), 0u);
}

TEST_F(LoadSaveServiceTest, RecordsKeepTheirDeclaredMemberOrder) {
    // Sorted keys would put "_currentAirplaneConfigId" before "_unlockedAirplanesIds" and "PhysId"
    // before "ViewId", so this text matches only if declaration order is kept.
    const std::string expected =
        R"({"progress":{"_unlockedAirplanesIds":[1,2],"_currentAirplaneConfigId":2},)"
        R"("ids":[{"ViewId":3,"PhysId":4}],"plane":{"ViewId":5,"PhysId":6}})";
    {
        auto store = MakeStore();
        store->Set("progress", std::make_shared<AirplanesProgress>(AirplanesProgress{{1, 2}, 2}));
        store->Set("ids", std::vector<AirplaneIds>{{3, 4}});
        store->Set("plane", AirplaneIds{5, 6});
        sender->Frame();
        EXPECT_EQ(ReadState(), expected);
    }
    auto store = MakeStore();
    std::shared_ptr<AirplanesProgress> progress;
    ASSERT_TRUE(store->TryGet("progress", progress));
    EXPECT_EQ(progress->_unlockedAirplanesIds, (std::vector<int>{1, 2}));
    // Setting the converted record again makes the store serialize it from its type, so the second
    // comparison covers a record that has been through a load.
    store->Set("progress", progress);
    sender->Frame();
    EXPECT_EQ(ReadState(), expected);
}

TEST_F(LoadSaveServiceTest, AValueThatCannotBeWrittenHoldsBackNoOther) {
    WriteState(R"({"name":"old","count":0})");
    auto store = MakeStore();
    // The bytes 0xFF and 0xFE never occur in valid UTF-8, so neither string can become JSON text.
    // "name" has an earlier value in the file to fall back on, while "fresh" has none.
    store->Set("name", std::string("bad \xFF byte"));
    store->Set("fresh", std::string("\xFE"));
    store->Set("count", 1);
    sender->Frame();
    // The file keeps the last value written for the key, and leaves out a key never written.
    EXPECT_EQ(ReadState(), R"({"name":"old","count":1})");
    EXPECT_TRUE(engine.Console().Contains(LogType::Error, "the value under key 'name' cannot be written"));
    EXPECT_TRUE(engine.Console().Contains(LogType::Error, "the value under key 'fresh' cannot be written"));

    // The bad value is still held in memory, so the next write has to fall back again and name the
    // key again.
    engine.Console().Clear();
    store->Set("count", 2);
    sender->Frame();
    EXPECT_EQ(ReadState(), R"({"name":"old","count":2})");
    EXPECT_TRUE(engine.Console().Contains(LogType::Error, "key 'name'"));

    // A writable value ends the fallback for "name"; "fresh" is still unwritable and stays out of
    // the file.
    store->Set("name", std::string("good"));
    sender->Frame();
    EXPECT_EQ(ReadState(), R"({"name":"good","count":2})");
}

TEST_F(LoadSaveServiceTest, ChangesThatCouldNotBeWrittenAreNamedAtExit) {
    auto store = MakeStore();
    store->Set("written", 1);
    sender->Frame();
    // A folder in the file's place makes every replace fail, as a read-only folder does.
    File::Delete(StatePath());
    std::filesystem::create_directories(PathOf("PlayerState.json/blocker"));
    store->Set("flag", true);
    store->Set("level", 3);
    sender->Frame();
    // Drops the failures logged by the frame above, leaving the exit report as the only error to
    // compare.
    engine.Console().Clear();
    store->Dispose();
    // The whole list is compared, so one message must name both pending keys. "written" is not in
    // it because it reached the file before the folder blocked it.
    EXPECT_EQ(
        engine.Console().Messages(LogType::Error),
        (std::vector<std::string>{"LoadSaveService.ReportUnsaved: Not saved at exit: the changes to 'flag', "
                                  "'level' could not be written to '" +
                                  StatePath() + "'."}));
}

TEST_F(LoadSaveServiceTest, WhileTheDataFolderIsReadOnlyValuesAreReadAndNothingIsWritten) {
    WriteState(R"({"level":4})");
    Engine::Application::SetPersistentDataReadOnly(true);
    auto store = MakeStore();
    std::int64_t level = 0;
    EXPECT_TRUE(store->TryGet("level", level));
    EXPECT_EQ(level, 4);
    store->Set("level", 5);
    sender->Frame();
    // The change to 5 is kept in memory as pending although it cannot be saved, and the file still
    // says 4.
    EXPECT_TRUE(store->HasPendingChanges());
    // The host reported the folder; the store adds no failure of its own while playing.
    EXPECT_EQ(engine.Console().Count(LogType::Error), 0u);
    EXPECT_EQ(ReadState(), R"({"level":4})");
    store->Dispose();
    EXPECT_EQ(engine.Console().Count(LogType::Error), 0u) << "nothing is reported at exit either";
    EXPECT_EQ(ReadState(), R"({"level":4})");
}

TEST_F(LoadSaveServiceTest, UntouchedValuesFromTheFileAreWrittenBackUnchanged) {
    // Keys are out of alphabetical order at both levels and the values cover null, booleans, a
    // fraction and nesting, so any sorting or conversion on the way through would change the text.
    // The new key forces the whole file to be rewritten.
    WriteState(R"({"b":{"z":1,"a":[1,2]},"a":[true,null],"n":null,"f":1.5,"s":"x"})");
    auto store = MakeStore();
    store->Set("new", 1);
    sender->Frame();
    EXPECT_EQ(ReadState(), R"({"b":{"z":1,"a":[1,2]},"a":[true,null],"n":null,"f":1.5,"s":"x","new":1})");
}

TEST_F(LoadSaveServiceTest, DeleteDataForgetsKeysButLeavesTheFileUntilTheNextSet) {
    WriteState(R"({"flag":true})");
    {
        auto store = MakeStore();
        // Emptying the store does not count as a change, so neither the frame nor Dispose below
        // has anything to write.
        store->DeleteData();
        bool flag = false;
        EXPECT_FALSE(store->TryGet("flag", flag));
        sender->Frame();
        store->Dispose();
    }
    EXPECT_EQ(ReadState(), R"({"flag":true})");

    // This store has loaded "flag" from the untouched file, so it must be emptied again. The Set
    // that follows then triggers a write of the whole object, which removes "flag" from disk.
    auto store = MakeStore();
    store->DeleteData();
    store->Set("other", 1);
    sender->Frame();
    EXPECT_EQ(ReadState(), R"({"other":1})");
}

TEST_F(LoadSaveServiceTest, RecordThatDoesNotFitItsTypeIsLoggedAndRethrown) {
    WriteState(R"({"LevelData":{"LevelId":"three","Name":"x"}})");
    auto store = MakeStore();
    LevelData level;
    // "LevelId" holds a string where LevelData wants an int, so the JSON library's own exception
    // reaches the caller after being logged.
    EXPECT_THROW(store->TryGet("LevelData", level), nlohmann::json::exception);
    ASSERT_EQ(engine.Console().Count(LogType::Error), 1u);
    const std::string line = engine.Console().Messages(LogType::Error).front();
    // Only the start of the line is matched; the name of the data type that ends it is left open.
    EXPECT_THAT(line, ::testing::StartsWith(
                          "LoadSaveService.TryGet: Can't deserialize to 'LevelData', object from "
                          "key:'LevelData', for file:'" +
                          StatePath() + R"(', data:'{"LevelId":"three","Name":"x"}', data type:')"));
}

TEST_F(LoadSaveServiceTest, UnusableFileIsKeptAsideLoggedAndNeverOverwritten) {
    // The cases fail in different ways: some are valid JSON whose top level is not an object, some
    // do not parse, and the last ones are well-formed but too deep or too large a number to load.
    const std::string cases[] = {"[]", "null", "{\"broken\":", "", "\"text\"", "\xEF\xBB\xBFnot json",
                                 // Nesting deep enough to overflow a recursive reader, and a
                                 // number beyond the double range.
                                 std::string(60000, '[') + std::string(60000, ']'),
                                 R"({"Record":)" + std::string(80000, '{') + std::string(80000, '}') + "}",
                                 R"({"count":1e309})"};
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 20));
        // The folder is emptied for each case; otherwise the previous case's copy would hold the
        // ".corrupt" name and this one would be kept under another.
        std::filesystem::remove_all(engine.DataPath());
        std::filesystem::create_directories(engine.DataPath());
        WriteState(text);
        engine.Console().Clear();

        auto store = MakeStore();
        bool flag = false;
        EXPECT_FALSE(store->TryGet("flag", flag));
        EXPECT_EQ(File::ReadAllText(PathOf("PlayerState.json.corrupt")), text);
        EXPECT_TRUE(
            engine.Console().Contains(LogType::Error, "LoadSaveService.LoadData: exception context: "));
        EXPECT_TRUE(engine.Console().Contains(LogType::Error, "kept aside as '" + StatePath() + ".corrupt'"));

        // After setting the bad file aside the store starts empty and works as usual. The copy is
        // compared once more to show that the new write did not touch it.
        store->Set("flag", true);
        sender->Frame();
        EXPECT_EQ(ReadState(), R"({"flag":true})");
        EXPECT_EQ(File::ReadAllText(PathOf("PlayerState.json.corrupt")), text);
    }
}

TEST_F(LoadSaveServiceTest, SecondCorruptFileDoesNotReplaceTheFirstOneKeptAside) {
    WriteState("first");
    // The temporary store is destroyed at the end of the statement; constructing it is enough to
    // move the bad file aside. The second time the plain name is taken, so the copy gets the
    // suffix "-2".
    MakeStore();
    WriteState("second");
    MakeStore();
    EXPECT_EQ(File::ReadAllText(PathOf("PlayerState.json.corrupt")), "first");
    EXPECT_EQ(File::ReadAllText(PathOf("PlayerState.json.corrupt-2")), "second");
}

TEST_F(LoadSaveServiceTest, PendingChangeIsWrittenWhenDisposedOrWhenTheApplicationQuits) {
    {
        auto store = MakeStore();
        store->Set("disposed", 1);
        // No frame has been raised since the Set, so the write can only come from Dispose.
        store->Dispose();
        EXPECT_EQ(ReadState(), R"({"disposed":1})");
        // After disposal there are no frame updates any more: a change is written at once.
        store->Set("late", 2);
        EXPECT_EQ(ReadState(), R"({"disposed":1,"late":2})");
    }
    auto store = MakeStore();
    store->Set("quit", true);
    // This store is neither disposed nor given a frame, so an accepted quit alone has to flush it.
    ASSERT_TRUE(Engine::Application::Quit());
    EXPECT_EQ(ReadState(), R"({"disposed":1,"late":2,"quit":true})");
}

TEST_F(LoadSaveServiceTest, FailedWriteIsRetriedEachFrameAndLoggedOnce) {
    auto store = MakeStore();
    // A folder in the file's place makes every replace fail.
    File::Delete(StatePath());
    std::filesystem::create_directories(PathOf("PlayerState.json/blocker"));
    store->Set("flag", true);
    sender->Frame();
    sender->Frame();
    EXPECT_TRUE(store->HasPendingChanges());
    // Two frames mean two failed attempts, yet one exception is logged, so a lasting failure does
    // not flood the console.
    EXPECT_EQ(engine.Console().Count(LogType::Exception), 1u);
    EXPECT_TRUE(engine.Console().Contains(LogType::Error, "LoadSaveService.SaveData: exception context: "));

    // Once the obstacle is gone, one more frame succeeds without a new Set, which shows that the
    // pending change was kept and retried.
    std::filesystem::remove_all(PathOf("PlayerState.json"));
    sender->Frame();
    EXPECT_FALSE(store->HasPendingChanges());
    EXPECT_EQ(ReadState(), R"({"flag":true})");
}

TEST_F(LoadSaveServiceTest, DisposedStoreNoLongerListensToFrameUpdates) {
    auto store = MakeStore();
    store->Dispose();
    // A repeated dispose must be harmless, and the event must end up with no handlers.
    store->Dispose();
    EXPECT_TRUE(sender->OnUpdate().IsEmpty());
}

TEST_F(LoadSaveServiceTest, LeftoverTemporaryFileOfACrashedWriteDoesNotDisturbReading) {
    WriteState(R"({"flag":true})");
    // Plants a truncated document under the temporary name a write would use. If the store read it
    // in place of the real file, "flag" would be lost.
    File::WriteAllTextAtomic(File::TemporaryPathFor(StatePath()), R"({"flag":fal)");
    auto store = MakeStore();
    bool flag = false;
    ASSERT_TRUE(store->TryGet("flag", flag));
    EXPECT_TRUE(flag);
    // Opening the folder removes what killed writes left behind.
    EXPECT_FALSE(File::Exists(File::TemporaryPathFor(StatePath())));
}

// A process killed in the middle of saving leaves a whole file: the old content or a new one.
TEST_F(LoadSaveServiceTest, KillDuringWritesLeavesAWholeFile) {
    // The large value makes each write take longer, which raises the chance that the kill lands in
    // the middle of one.
    const std::string padding(200000, 'p');
    WriteState("{}");
    // Different delays stop the child at different points, from its start to well into the loop.
    for (int delayMs : {1, 3, 7, 15}) {
        SCOPED_TRACE(delayMs);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child loops until it is killed, so it never returns into the test framework and
            // never runs the fixture's destructors on the folder it shares with the parent.
            auto store = MakeStore();
            for (std::int64_t i = 0;; ++i) {
                store->Set("counter", i);
                store->Set("padding", padding);
                sender->Frame();
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ::kill(child, SIGKILL);
        // Waiting for the child ensures that it is gone before the file is read, and leaves no
        // zombie process behind.
        int status = 0;
        ::waitpid(child, &status, 0);

        auto parsed = nlohmann::json::parse(ReadState());  // throws on a torn file
        ASSERT_TRUE(parsed.is_object());
        // A child killed before its first completed write leaves the initial "{}". Otherwise both
        // keys must be present, because they were set before the same frame and written together.
        if (!parsed.empty()) {
            EXPECT_EQ(parsed.at("padding"), padding);
            EXPECT_TRUE(parsed.at("counter").is_number_integer());
        }
    }
    // The temporaries the killed writes left are gone once a store opens the folder.
    MakeStore();
    for (const auto& entry : std::filesystem::directory_iterator(engine.DataPath())) {
        EXPECT_FALSE(entry.path().filename().string().ends_with(".tmp")) << entry.path();
    }
}

}  // namespace
