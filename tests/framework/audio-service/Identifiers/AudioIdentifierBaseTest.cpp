/*
 * Checks how an audio identifier treats its text: blank input is kept but marked invalid and
 * logged, and equality compares both exact text and kind. Hashes only have to agree for equal
 * identifiers, so blank ones may share a hash and still differ.
 */
#include "framework/audio-service/Identifiers/AudioIdentifierBase.h"

#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <unordered_set>

#include "framework/audio-service/Identifiers/AudioEventID.h"
#include "framework/audio-service/Identifiers/AudioMusicID.h"
#include "framework/audio-service/Identifiers/Generated/AudioIdentifiers.h"
#include "tests/support/ConsoleCapture.h"

namespace {

using KalvoraGames::Audio::AudioEventID;
using KalvoraGames::Audio::AudioMusicID;
using KalvoraGames::Audio::Generated::AudioIdentifiers;

TEST(AudioIdentifierBaseTest, BlankTextsAreStoredInvalidAndLogOneFailedAssertion) {
    const std::optional<std::string> texts[] = {std::string(""), std::string("  \t"), std::nullopt};
    for (const auto& text : texts) {
        SCOPED_TRACE(text.value_or("<null>"));
        // A new capture for each text keeps the count of one error tied to one constructor call.
        Testing::ConsoleCapture console;
        AudioEventID id(text);
        EXPECT_FALSE(id.IsValid());
        EXPECT_EQ(id.Id, text);
        EXPECT_EQ(id.GetHashCode(), 0u);
        EXPECT_EQ(console.Count(Engine::LogType::Error), 1u);
        // The logged prefix names this test body, so the failed assertion is reported under the
        // code that built the identifier.
        EXPECT_TRUE(console.Contains("AudioIdentifierBaseTest.TestBody: ASSERTED: "));
    }
    Testing::ConsoleCapture console;
    AudioEventID valid("event:/a");
    EXPECT_TRUE(valid.IsValid());
    EXPECT_EQ(console.Lines().size(), 0u);
}

TEST(AudioIdentifierBaseTest, EmptyTextIsNotInvalidThoughBothHashToZero) {
    Testing::ConsoleCapture console;
    AudioEventID empty("");
    EXPECT_NE(empty, AudioEventID::Invalid);
    EXPECT_EQ(empty.GetHashCode(), AudioEventID::Invalid.GetHashCode());
    EXPECT_FALSE(AudioEventID::Invalid.Id.has_value());
    EXPECT_EQ(AudioEventID::Invalid.ToString(), "");
}

TEST(AudioIdentifierBaseTest, EqualityIsOrdinalAndNeverAcrossKinds) {
    // These two constants carry the same text, so they are equal despite their different names,
    // and the set at the end holds just one of them.
    EXPECT_EQ(AudioIdentifiers::mus_menu, AudioIdentifiers::mus_race);
    EXPECT_NE(AudioEventID("event:/a"), AudioEventID("event:/A"));
    AudioEventID event("event:/music/mus_race");
    EXPECT_TRUE(event.Equals(std::any(AudioEventID("event:/music/mus_race"))));
    // The text is the same here, but a music identifier inside the any is another kind, and a
    // plain string is none.
    EXPECT_FALSE(event.Equals(std::any(AudioIdentifiers::mus_race)));
    EXPECT_FALSE(event.Equals(std::any(std::string("event:/music/mus_race"))));
    std::unordered_set<AudioMusicID> set{AudioIdentifiers::mus_menu, AudioIdentifiers::mus_race};
    EXPECT_EQ(set.size(), 1u);
}

}  // namespace
