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

// Frame updates raised by hand.
class FakeUpdateSender final : public KalvoraGames::Base::IUpdateSender {
public:
    Engine::EventHandle<float>& OnUpdate() override { return _update; }
    Engine::EventHandle<float>& OnFixedUpdate() override { return _fixedUpdate; }
    Engine::EventHandle<float>& OnLateUpdate() override { return _lateUpdate; }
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
    std::unique_ptr<LoadSaveService> MakeStore() { return std::make_unique<LoadSaveService>(sender); }

    Testing::TestEngine engine;
    std::shared_ptr<FakeUpdateSender> sender = std::make_shared<FakeUpdateSender>();
};

TEST_F(LoadSaveServiceTest, FirstStartCreatesTheFileHoldingAnEmptyObject) {
    auto store = MakeStore();
    EXPECT_EQ(ReadState(), "{}");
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
    LevelData value;
    ASSERT_TRUE(store->TryGet("value", value));
    EXPECT_EQ(value, (LevelData{2, "two"}));
    // Whole numbers read back as 64-bit integers; asking for another type is a cast error.
    std::int64_t count = 0;
    ASSERT_TRUE(store->TryGet("count", count));
    EXPECT_EQ(count, 5);
    int narrow = 0;
    EXPECT_THROW(store->TryGet("count", narrow), InvalidCastException);
    EXPECT_EQ(engine.Console().Count(LogType::Error), 0u);
}

TEST_F(LoadSaveServiceTest, UntouchedValuesFromTheFileAreWrittenBackUnchanged) {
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
        store->DeleteData();
        bool flag = false;
        EXPECT_FALSE(store->TryGet("flag", flag));
        sender->Frame();
        store->Dispose();
    }
    EXPECT_EQ(ReadState(), R"({"flag":true})");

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
    EXPECT_THROW(store->TryGet("LevelData", level), nlohmann::json::exception);
    ASSERT_EQ(engine.Console().Count(LogType::Error), 1u);
    const std::string line = engine.Console().Messages(LogType::Error).front();
    EXPECT_THAT(line, ::testing::StartsWith(
                          "LoadSaveService.TryGet: Can't deserialize to 'LevelData', object from "
                          "key:'LevelData', for file:'" +
                          StatePath() + R"(', data:'{"LevelId":"three","Name":"x"}', data type:')"));
}

TEST_F(LoadSaveServiceTest, UnusableFileIsKeptAsideLoggedAndNeverOverwritten) {
    const char* cases[] = {"[]", "null", "{\"broken\":", "", "\"text\"", "\xEF\xBB\xBFnot json"};
    for (const char* text : cases) {
        SCOPED_TRACE(::testing::PrintToString(text));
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

        store->Set("flag", true);
        sender->Frame();
        EXPECT_EQ(ReadState(), R"({"flag":true})");
        EXPECT_EQ(File::ReadAllText(PathOf("PlayerState.json.corrupt")), text);
    }
}

TEST_F(LoadSaveServiceTest, SecondCorruptFileDoesNotReplaceTheFirstOneKeptAside) {
    WriteState("first");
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
        store->Dispose();
        EXPECT_EQ(ReadState(), R"({"disposed":1})");
        // After disposal there are no frame updates any more: a change is written at once.
        store->Set("late", 2);
        EXPECT_EQ(ReadState(), R"({"disposed":1,"late":2})");
    }
    auto store = MakeStore();
    store->Set("quit", true);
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
    EXPECT_EQ(engine.Console().Count(LogType::Exception), 1u);
    EXPECT_TRUE(engine.Console().Contains(LogType::Error, "LoadSaveService.SaveData: exception context: "));

    std::filesystem::remove_all(PathOf("PlayerState.json"));
    sender->Frame();
    EXPECT_FALSE(store->HasPendingChanges());
    EXPECT_EQ(ReadState(), R"({"flag":true})");
}

TEST_F(LoadSaveServiceTest, DisposedStoreNoLongerListensToFrameUpdates) {
    auto store = MakeStore();
    store->Dispose();
    store->Dispose();
    EXPECT_TRUE(sender->OnUpdate().IsEmpty());
}

TEST_F(LoadSaveServiceTest, LeftoverTemporaryFileOfACrashedWriteDoesNotDisturbReading) {
    WriteState(R"({"flag":true})");
    File::WriteAllTextAtomic(File::TemporaryPathFor(StatePath()), R"({"flag":fal)");
    auto store = MakeStore();
    bool flag = false;
    ASSERT_TRUE(store->TryGet("flag", flag));
    EXPECT_TRUE(flag);
}

// A process killed in the middle of saving leaves a whole file: the old content or a new one.
TEST_F(LoadSaveServiceTest, KillDuringWritesLeavesAWholeFile) {
    const std::string padding(200000, 'p');
    WriteState("{}");
    for (int delayMs : {1, 3, 7, 15}) {
        SCOPED_TRACE(delayMs);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto store = MakeStore();
            for (std::int64_t i = 0;; ++i) {
                store->Set("counter", i);
                store->Set("padding", padding);
                sender->Frame();
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        auto parsed = nlohmann::json::parse(ReadState());  // throws on a torn file
        ASSERT_TRUE(parsed.is_object());
        if (!parsed.empty()) {
            EXPECT_EQ(parsed.at("padding"), padding);
            EXPECT_TRUE(parsed.at("counter").is_number_integer());
        }
    }
}

}  // namespace
