/*
 * Reads a dictionary from two parallel JSON lists, keys and values, and checks how uneven lists,
 * repeated keys and earlier contents are handled.
 */
#include "framework/core/Runtime/SerializedDictionary.h"

#include <gtest/gtest.h>

#include "engine/Serialization/JsonReader.h"
#include "engine/Serialization/JsonWriter.h"

namespace CoreTests {
namespace {

class SoundsByPlane : public KalvoraGames::Core::SerializedDictionary<std::string, int> {};

TEST(SerializedDictionaryTest, LoadingPairsTheListsUpToTheShorterOne) {
    SoundsByPlane sounds;
    // "glider" has no value at its position, so it is dropped on loading and is absent from the
    // lists saved afterwards.
    auto document = Engine::Json::parse(R"({"_keyData": ["jet", "prop", "glider"], "_valueData": [1, 2]})");
    Engine::JsonReader(document, "sounds.json").Read(sounds);
    EXPECT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds.at("jet"), 1);
    EXPECT_EQ(sounds.at("prop"), 2);

    auto saved = Engine::JsonWriter::Write(sounds);
    EXPECT_EQ(saved["_keyData"].size(), 2u);
    EXPECT_EQ(saved["_valueData"].size(), 2u);
}

TEST(SerializedDictionaryTest, ARepeatedKeyKeepsItsLaterValue) {
    SoundsByPlane sounds;
    // This entry must vanish: reading replaces the contents instead of merging into them, which
    // leaves a size of 1.
    sounds["old"] = 9;
    auto document = Engine::Json::parse(R"({"_keyData": ["jet", "jet"], "_valueData": [1, 2]})");
    Engine::JsonReader(document, "sounds.json").Read(sounds);
    EXPECT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds.at("jet"), 2);
}

}  // namespace
}  // namespace CoreTests
