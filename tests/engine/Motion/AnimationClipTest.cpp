/*
 * Covers how an animation clip is made from JSON text, from code and from files, and how bad input
 * is refused. The tests parse text in memory, then write files to the engine's data folder and
 * read them back through Load and LoadFile. Refusals are expected as exceptions that carry the
 * file name and, for a bad value, its place in the JSON. The content folder and the clip cache are
 * shared by the whole process, so the file test restores the one and clears the other.
 */
#include "engine/Motion/AnimationClip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Assets/ContentFolder.h"
#include "engine/Core/Exception.h"
#include "engine/Serialization/SerializationException.h"
#include "tests/support/TestEngine.h"

namespace Engine {
namespace {

// The Blade tangents equal the slope, 360 / 2 = 180, so its curve is a straight line that reads
// 180 at 1 s. The scale track ends at 0.5 s, so the clip's length must come from the track that
// ends last, at 2 s.
const char* kSpin = R"({
  "name": "Spin", "loop": true,
  "tracks": [
    {"path": "Blade", "property": "localEulerAngles.y",
     "keys": [{"time": 0, "value": 0, "inTangent": 180, "outTangent": 180},
              {"time": 2, "value": 360, "inTangent": 180, "outTangent": 180}]},
    {"path": "", "property": "localScale.x", "keys": [{"time": 0.5, "value": 2}]}
  ]
})";

TEST(AnimationClipTest, ReadsTheClipFormatAndTakesItsLengthFromTheKeys) {
    const AnimationClip clip = AnimationClip::FromJson(Json::parse(kSpin), "spin.json");
    EXPECT_EQ(clip.name(), "Spin");
    EXPECT_TRUE(clip.loop());
    EXPECT_FLOAT_EQ(clip.length(), 2.0f);
    ASSERT_EQ(clip.tracks().size(), 2u);
    EXPECT_EQ(clip.tracks()[0].path, "Blade");
    EXPECT_EQ(clip.tracks()[0].channel(), AnimationClipTrack::Channel::EulerY);
    EXPECT_FLOAT_EQ(clip.tracks()[0].curve.Evaluate(1.0f), 180.0f);

    Json authored = Json::parse(kSpin);
    authored["length"] = 3.5;
    EXPECT_FLOAT_EQ(AnimationClip::FromJson(authored, "spin.json").length(), 3.5f);
}

TEST(AnimationClipTest, ABadClipIsRefusedNamingTheFileAndTheValue) {
    // path is the place in the JSON the error must report; problem is text its message must
    // contain.
    struct Case {
        const char* json;
        const char* path;
        const char* problem;
    };
    // A repeated track is reported at the second one, tracks[1], but mixed rotation kinds are
    // reported at tracks[0], although the Euler track comes fifth. That case lists all four
    // localRotation axes because one axis alone is already refused, as the localRotation.y case
    // shows.
    const Case cases[] = {
        {R"({"name": "", "tracks": []})", "name", "needs a name"},
        {R"({"name": "C", "length": -1})", "length", "0 or more"},
        {R"({"name": "C", "loop": "yes"})", "loop", ""},
        {R"({"name": "C", "tracks": [{"path": "A", "property": "position.x", "keys": [{"time": 0}]}]})",
         "tracks[0].property", "unknown property 'position.x'"},
        {R"({"name": "C", "tracks": [{"path": "A", "property": "localRotation.y", "keys": [{"time": 0}]}]})",
         "tracks[0].property", "localEulerAngles"},
        {R"({"name": "C", "tracks": [{"path": "A", "property": "localPosition.x", "keys": [{"time": 0}]},
                                     {"path": "A", "property": "localPosition.x", "keys": [{"time": 1}]}]})",
         "tracks[1]", "a second track for localPosition.x of 'A'"},
        {R"({"name": "C", "tracks": [{"path": "", "property": "localScale.z", "keys": []}]})",
         "tracks[0].keys", "at least one key"},
        {R"({"name": "C", "tracks": [
              {"path": "A", "property": "localRotation.x", "keys": [{"time": 0}]},
              {"path": "A", "property": "localRotation.y", "keys": [{"time": 0}]},
              {"path": "A", "property": "localRotation.z", "keys": [{"time": 0}]},
              {"path": "A", "property": "localRotation.w", "keys": [{"time": 0, "value": 1}]},
              {"path": "A", "property": "localEulerAngles.x", "keys": [{"time": 0}]}]})",
         "tracks[0].property", "mixes localRotation and localEulerAngles"},
    };
    for (const Case& c : cases) {
        try {
            AnimationClip::FromJson(Json::parse(c.json), "clips/bad.json");
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const SerializationException& error) {
            EXPECT_EQ(error.file(), "clips/bad.json");
            EXPECT_EQ(error.path(), c.path) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
        }
    }
    // A clip built in code has no file to name, so a bad property gives an ArgumentException
    // instead.
    AnimationClip clip("Code");
    EXPECT_THROW(clip.AddTrack("A", "localPosition.w", AnimationCurve()), ArgumentException);
}

TEST(AnimationClipTest, FilesAreReadOnceBelowTheContentFolderAndFailuresNameTheFile) {
    Testing::TestEngine engine;
    const std::filesystem::path folder = engine.DataPath();
    // Each stream is a temporary that closes at the end of its statement, so the text is written
    // out before anything loads it.
    std::ofstream(folder / "spin.json") << kSpin;
    std::ofstream(folder / "broken.json") << "{\"name\": ";
    std::ofstream(folder / "deep.json")
        << R"({"name": "Deep", "tracks": )" << std::string(60000, '[') << std::string(60000, ']') << "}";
    std::ofstream(folder / "overflow.json") << R"({"name": "Big", "length": 1e309})";

    const std::string previous = ContentFolder::Current();
    ContentFolder::Set(folder.string());
    // Clearing here makes the first Load read from this folder; clearing again after the folder is
    // restored keeps the clip from later tests.
    AnimationClip::ClearCache();
    const auto first = AnimationClip::Load("spin.json");
    const auto again = AnimationClip::Load((folder / "spin.json").string());
    ContentFolder::Set(previous);
    AnimationClip::ClearCache();
    // The relative and the absolute name must give the same object, which must also outlive the
    // cleared cache because it is read below.
    EXPECT_EQ(first, again);
    EXPECT_EQ(first->name(), "Spin");

    const std::pair<const char*, const char*> failures[] = {
        {"missing.json", "Cannot read"},
        {"broken.json", "invalid JSON"},
        {"deep.json", "nested deeper than 256 levels"},
        {"overflow.json", "number overflow parsing '1e309'"},
    };
    for (const auto& [name, problem] : failures) {
        const std::string path = (folder / name).string();
        try {
            AnimationClip::LoadFile(path);
            ADD_FAILURE() << "loaded " << name;
        } catch (const SerializationException& error) {
            EXPECT_EQ(error.file(), path);
            EXPECT_NE(std::string(error.what()).find(problem), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace Engine
