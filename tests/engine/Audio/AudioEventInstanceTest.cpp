/*
 * Drives single audio event instances through starting, stopping, pausing, parameters and release.
 * Each test declares the events whose behaviour matters, gets an instance through a description,
 * and advances time by hand with AudioSystem::Update, so fades and lengths are exact and need no
 * waiting. Undeclared event paths also work here, because the tests leave the system in its
 * lenient mode. Playback state is read back through the instance, and its validity shows whether a
 * release has taken effect.
 */
#include "engine/Audio/AudioEventInstance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Audio/AudioSystem.h"

namespace {

using Engine::AudioEventDefinition;
using Engine::AudioEventDescription;
using Engine::AudioEventInstance;
using Engine::AudioPlaybackState;
using Engine::AudioResult;
using Engine::AudioStopMode;
using Engine::AudioSystem;

// AudioSystem is static, so declared events, instances and recorded calls would carry over between
// tests. Resetting on both sides gives each test a fresh start and leaves nothing for other
// suites.
class AudioEventInstanceTest : public ::testing::Test {
protected:
    AudioEventInstanceTest() { AudioSystem::Reset(); }
    ~AudioEventInstanceTest() override { AudioSystem::Reset(); }

    // Goes from path to description to instance, as a caller must. The checks are EXPECT and not
    // ASSERT because ASSERT returns without a value, which a function with a result cannot do;
    // after a failure the caller still receives the instance as it stands.
    static AudioEventInstance Make(const std::string& path) {
        AudioEventDescription description;
        EXPECT_EQ(AudioSystem::GetEvent(path, description), AudioResult::Ok);
        AudioEventInstance instance;
        EXPECT_EQ(description.CreateInstance(instance), AudioResult::Ok);
        return instance;
    }
    static AudioPlaybackState StateOf(const AudioEventInstance& instance) {
        // Preset because the state comes back through an out parameter; the result code is checked
        // separately.
        AudioPlaybackState state = AudioPlaybackState::Stopped;
        EXPECT_EQ(instance.GetPlaybackState(state), AudioResult::Ok);
        return state;
    }
};

TEST_F(AudioEventInstanceTest, StopWithFadeOutRunsTheFadeWhileAnImmediateStopEndsAtOnce) {
    AudioEventDefinition music;
    music.fadeOutSeconds = 1.0f;
    AudioSystem::DeclareEvent("event:/music", music);

    auto fading = Make("event:/music");
    fading.Start();
    fading.Stop(AudioStopMode::AllowFadeOut);
    EXPECT_EQ(StateOf(fading), AudioPlaybackState::Stopping);
    // Releasing during a fade does not cut it short: the instance stays valid until the fade is
    // over.
    fading.Release();
    // The fade lasts 1.0 second. After 0.6 it is still running, and the second step brings the
    // total to 1.2, which ends it and frees the released instance.
    AudioSystem::Update(0.6f);
    EXPECT_TRUE(fading.isValid());
    AudioSystem::Update(0.6f);
    EXPECT_FALSE(fading.isValid());  // released and ended

    auto cut = Make("event:/music");
    cut.Start();
    cut.Stop(AudioStopMode::Immediate);
    EXPECT_EQ(StateOf(cut), AudioPlaybackState::Stopped);
    // This instance has already stopped, so the release takes effect at once, without an Update.
    cut.Release();
    EXPECT_FALSE(cut.isValid());
}

TEST_F(AudioEventInstanceTest, EventOfKnownLengthEndsByItselfButNotWhilePaused) {
    AudioEventDefinition stinger;
    stinger.lengthSeconds = 1.0f;
    AudioSystem::DeclareEvent("event:/stinger", stinger);
    auto instance = Make("event:/stinger");
    instance.Start();
    instance.SetPaused(true);
    // Five times the event's length goes by, yet none of it counts while paused. The state still
    // reads Playing, since pausing is kept apart from the playback state.
    AudioSystem::Update(5.0f);
    EXPECT_EQ(StateOf(instance), AudioPlaybackState::Playing);
    instance.SetPaused(false);
    // Exactly the declared length, so reaching it is enough to end the event; had the paused time
    // counted, it would have ended earlier.
    AudioSystem::Update(1.0f);
    EXPECT_EQ(StateOf(instance), AudioPlaybackState::Stopped);
    EXPECT_TRUE(instance.isValid());  // not released: kept for a restart
    instance.Start();
    EXPECT_EQ(StateOf(instance), AudioPlaybackState::Playing);
}

TEST_F(AudioEventInstanceTest, LoopWithoutLengthPlaysUntilStopped) {
    // The event is never declared, so it has no length and no amount of elapsed time ends it.
    auto loop = Make("event:/engine");
    loop.Start();
    AudioSystem::Update(100.0f);
    EXPECT_EQ(StateOf(loop), AudioPlaybackState::Playing);
}

TEST_F(AudioEventInstanceTest, DeclaredEventAcceptsOnlyItsOwnParameters) {
    AudioEventDefinition engine;
    engine.parameters = {"speed"};
    AudioSystem::DeclareEvent("event:/jet", engine);
    auto instance = Make("event:/jet");
    EXPECT_EQ(instance.SetParameterByName("speed", 0.7f), AudioResult::Ok);
    EXPECT_EQ(instance.SetParameterByName("rpm", 1.0f), AudioResult::ParameterNotFound);
    float value = 0.0f;
    ASSERT_EQ(instance.GetParameterByName("speed", value), AudioResult::Ok);
    EXPECT_EQ(value, 0.7f);

    AudioEventDescription description;
    ASSERT_EQ(instance.GetDescription(description), AudioResult::Ok);
    AudioEventDescription::ParameterId id;
    // The description refuses the same unknown name as the instance did, so both follow the
    // declared list.
    EXPECT_EQ(description.GetParameterIdByName("rpm", id), AudioResult::ParameterNotFound);
    ASSERT_EQ(description.GetParameterIdByName("speed", id), AudioResult::Ok);
    EXPECT_EQ(instance.SetParameterById(id, 0.2f), AudioResult::Ok);
    instance.GetParameterByName("speed", value);
    EXPECT_EQ(value, 0.2f);

    // An id taken before the event was declared anew names nothing.
    engine.parameters = {"rpm", "speed"};
    // The speed parameter moves from position 0 to position 1, and rpm takes its old place. An id
    // that was a bare position would now write 0.9 to rpm; the old id is refused instead, and the
    // live instance keeps its stored 0.2.
    AudioSystem::DeclareEvent("event:/jet", engine);
    EXPECT_EQ(instance.SetParameterById(id, 0.9f), AudioResult::ParameterNotFound);
    instance.GetParameterByName("speed", value);
    EXPECT_EQ(value, 0.2f);
    // The new declaration's ids store under their own names, though the parameters moved.
    ASSERT_EQ(description.GetParameterIdByName("rpm", id), AudioResult::Ok);
    EXPECT_EQ(instance.SetParameterById(id, 0.4f), AudioResult::Ok);
    instance.GetParameterByName("speed", value);
    EXPECT_EQ(value, 0.2f);
    instance.GetParameterByName("rpm", value);
    EXPECT_EQ(value, 0.4f);

    // A made-up event takes any name.
    auto lenient = Make("event:/anything");
    EXPECT_EQ(lenient.SetParameterByName("rpm", 1.0f), AudioResult::Ok);
}

TEST_F(AudioEventInstanceTest, VolumePitchAndPausedAreKeptAndBadFactorsRefused) {
    auto instance = Make("event:/a");
    float volume = 0.0f;
    float pitch = 0.0f;
    instance.GetVolume(volume);
    instance.GetPitch(pitch);
    EXPECT_EQ(volume, 1.0f);
    EXPECT_EQ(pitch, 1.0f);
    EXPECT_EQ(instance.SetVolume(0.3f), AudioResult::Ok);
    // A negative pitch is refused with a result code, not clamped.
    EXPECT_EQ(instance.SetPitch(-1.0f), AudioResult::InvalidParam);
    EXPECT_EQ(instance.SetPaused(true), AudioResult::Ok);
    bool paused = false;
    instance.GetVolume(volume);
    instance.GetPaused(paused);
    EXPECT_EQ(volume, 0.3f);
    EXPECT_TRUE(paused);
}

TEST_F(AudioEventInstanceTest, RecordsEachCallWithItsInstance) {
    // Recording is switched on before the instance is made, so that CreateInstance is in the list
    // too.
    AudioSystem::SetRecording(true);
    auto instance = Make("event:/a");
    instance.Start();
    instance.SetVolume(0.5f);
    instance.Stop(AudioStopMode::AllowFadeOut);
    instance.Release();
    std::vector<std::string> texts;
    for (const auto& call : AudioSystem::Calls()) {
        texts.push_back(call.ToString());
    }
    // The instance id is part of each recorded text and is assigned at run time, so the expected
    // name is built from it.
    const std::string name = "event:/a#" + std::to_string(instance.id());
    EXPECT_EQ(texts, (std::vector<std::string>{"CreateInstance " + name, "Start " + name,
                                               "SetVolume " + name + " 0.5", "Stop " + name + " AllowFadeOut",
                                               "Release " + name}));
}

}  // namespace
