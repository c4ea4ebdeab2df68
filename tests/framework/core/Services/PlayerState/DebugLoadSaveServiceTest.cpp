/*
 * Drives the debug component that shows the player state file as editable text and writes the
 * edited text back. Only text that parses as a JSON object reaches the file; other text is logged
 * and leaves the file as it was.
 */
#include "framework/core/Services/PlayerState/DebugLoadSaveService.h"

#include <gtest/gtest.h>

#include "engine/Scene/SceneObject.h"
#include "engine/Storage/File.h"
#include "tests/support/TestEngine.h"

namespace {

using Engine::File;
using KalvoraGames::Core::DebugLoadSaveService;

TEST(DebugLoadSaveServiceTest, ShowsTheFileAndWritesBackOnlyAJsonObject) {
    Testing::TestEngine engine;
    const std::string path = (engine.DataPath() / "PlayerState.json").string();
    auto object = Engine::SceneObject::Create("Debug");
    auto* debug = object->AddComponent<DebugLoadSaveService>();
    EXPECT_EQ(debug->SaveDataText(), DebugLoadSaveService::NoSaveDataText);

    debug->SaveJsonFile();  // the placeholder is not JSON: logged, no file made
    EXPECT_FALSE(File::Exists(path));
    EXPECT_TRUE(
        engine.Console().Contains(Engine::LogType::Error, "DebugLoadSaveService.SaveJsonFile: exception"));

    // Saving writes the parsed object, not the typed text: the spaces and the line break go, while
    // "b" stays ahead of "a".
    debug->SetSaveDataText("{ \"b\" : 1,\n \"a\" : true }");
    debug->SaveJsonFile();
    EXPECT_EQ(File::ReadAllText(path), R"({"b":1,"a":true})");
    // The first text is valid JSON but an array; the second is an object nested 80,000 levels
    // deep, far past the limit of 256.
    for (const std::string& text :
         {std::string("[1]"), "{\"a\":" + std::string(80000, '[') + std::string(80000, ']') + "}"}) {
        debug->SetSaveDataText(text);
        debug->SaveJsonFile();
        EXPECT_EQ(File::ReadAllText(path), R"({"b":1,"a":true})");
    }
    EXPECT_TRUE(engine.Console().Contains(Engine::LogType::Exception, "nested deeper than 256 levels"));
    // The component still holds the rejected text, which loading replaces with the file's content.
    debug->LoadJsonFile();
    EXPECT_EQ(debug->SaveDataText(), R"({"b":1,"a":true})");
}

}  // namespace
