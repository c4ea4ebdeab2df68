/*
 * Checks the audio wrapper mostly by the engine calls it causes: AudioSystem records them,
 * CallTexts turns them into strings, and the tests compare these with exact lists. Where the
 * result is state rather than calls, as with the listener, it is read back from the engine. The
 * fixture resets the static audio system, initializes the wrapper and only then turns recording
 * on.
 */
#include "framework/audio-service/Logic/Middleware/MiddlewareWrapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Audio/AudioException.h"
#include "engine/Audio/AudioSystem.h"
#include "engine/Math/Quaternion.h"
#include "tests/support/TestEngine.h"

namespace {

using Engine::Audio3DAttributes;
using Engine::AudioSystem;
using Engine::Vector3;
using KalvoraGames::Audio::AudioEventID;
using KalvoraGames::Audio::AudioMusicID;
using KalvoraGames::Audio::GlobalPropertyID;
using KalvoraGames::Audio::GlobalVolumeID;
using KalvoraGames::Audio::Middleware::MiddlewareWrapper;

// Keeps the recorded order, so comparing the result also checks the sequence of calls.
std::vector<std::string> CallTexts() {
    std::vector<std::string> texts;
    for (const auto& call : AudioSystem::Calls()) {
        texts.push_back(call.ToString());
    }
    return texts;
}

// Compares with a tolerance because rotating an axis goes through sines and cosines, which leave
// tiny rounding errors where an exact 0 or 1 is expected.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

class MiddlewareWrapperTest : public ::testing::Test {
protected:
    MiddlewareWrapperTest() {
        AudioSystem::Reset();
        EXPECT_TRUE(wrapper.Initialize(nullptr).IsCompletedSuccessfully());
        // Recording begins after Initialize, so calls made during initialization can't appear in
        // the lists that the tests compare.
        AudioSystem::SetRecording(true);
    }
    ~MiddlewareWrapperTest() override {
        // The wrapper is disposed while the audio system still holds its state; the reset then
        // clears what is left for the next test.
        wrapper.Dispose();
        AudioSystem::Reset();
    }

    // Declared before the wrapper, so the engine is constructed first and destroyed last.
    Testing::TestEngine engine;
    MiddlewareWrapper wrapper;
};

TEST_F(MiddlewareWrapperTest, PositionedEventIsCreatedPlacedStartedAndReleased) {
    wrapper.PlayEvent(AudioEventID("event:/jet/jet_hit"), Vector3{1.0f, 0.0f, 2.0f},
                      Vector3{0.0f, 0.0f, 3.0f});
    auto calls = CallTexts();
    // The count is asserted first because the lines below index into the list.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0], "CreateInstance event:/jet/jet_hit#1");
    EXPECT_EQ(calls[1],
              "Set3DAttributes event:/jet/jet_hit#1 position (1.00, 0.00, 2.00) velocity (0.00, 0.00, 3.00) "
              "forward "
              "(0.00, 0.00, 1.00) up (0.00, 1.00, 0.00)");
    EXPECT_EQ(calls[2], "Start event:/jet/jet_hit#1");
    EXPECT_EQ(calls[3], "Release event:/jet/jet_hit#1");

    AudioSystem::ClearCalls();
    // Without a position, a single one-shot call at the origin replaces the four calls above.
    wrapper.PlayEvent(AudioEventID("event:/ui/ui_click"));
    EXPECT_EQ(CallTexts(), std::vector<std::string>{"PlayOneShot event:/ui/ui_click (0.00, 0.00, 0.00)"});
}

TEST_F(MiddlewareWrapperTest, ListenerTakesTheRotatedForwardAndUpAxes) {
    // A turn of 90 degrees about y takes forward from (0, 0, 1) to (1, 0, 0) and leaves up at (0,
    // 1, 0).
    wrapper.SetListenerLocation(Vector3{1.0f, 2.0f, 3.0f}, Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f),
                                Vector3{0.0f, 0.0f, 4.0f});
    Audio3DAttributes listener;
    ASSERT_EQ(AudioSystem::GetListenerAttributes(0, listener), Engine::AudioResult::Ok);
    EXPECT_EQ(listener.position, (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(listener.velocity, (Vector3{0.0f, 0.0f, 4.0f}));
    ExpectNear(listener.forward, Vector3{1.0f, 0.0f, 0.0f});
    ExpectNear(listener.up, Vector3{0.0f, 1.0f, 0.0f});
}

TEST_F(MiddlewareWrapperTest, UnknownPathsAndBadValuesAreThrownAsAudioErrors) {
    AudioSystem::SetStrict(true);
    EXPECT_THROW(wrapper.PlayEvent(AudioEventID("event:/missing")), Engine::AudioException);
    EXPECT_THROW(wrapper.PlayMusic(AudioMusicID("event:/missing")), Engine::AudioException);
    EXPECT_THROW(wrapper.SetVolume(GlobalVolumeID("bus:/missing"), 1.0f), Engine::AudioException);
    EXPECT_THROW(wrapper.SetFloat(GlobalPropertyID("missing"), 1.0f), Engine::AudioException);
    // With the bus declared, the path is valid and the throw below can only come from the negative
    // volume.
    AudioSystem::DeclareBus("bus:/sfx");
    EXPECT_THROW(wrapper.SetVolume(GlobalVolumeID("bus:/sfx"), -1.0f), Engine::AudioException);
    // The failed PlayMusic must not leave a half-made track behind.
    EXPECT_FALSE(wrapper.MusicInstance().isValid());
}

TEST_F(MiddlewareWrapperTest, StopMusicFadesOutAndReleasesTheOneTrackAndIsHarmlessWithoutOne) {
    wrapper.StopMusic();
    EXPECT_TRUE(AudioSystem::Calls().empty());
    wrapper.PlayMusic(AudioMusicID("event:/music/mus_race"));
    // This handle is kept so that its id and validity can still be queried after the wrapper has
    // let go of the track.
    auto music = wrapper.MusicInstance();
    AudioSystem::ClearCalls();
    wrapper.StopMusic();
    const std::string name = "event:/music/mus_race#" + std::to_string(music.id());
    EXPECT_EQ(CallTexts(), (std::vector<std::string>{"Stop " + name + " AllowFadeOut", "Release " + name}));
    EXPECT_FALSE(music.isValid());
}

}  // namespace
