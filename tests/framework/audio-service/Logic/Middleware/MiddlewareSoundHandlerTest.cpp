/*
 * Drives a sound handler and reads the outcome back, partly through its own getters and partly
 * from the engine instance it exposes. The tests share the static AudioSystem, which the fixture
 * resets, gives one declared event and makes strict before a handler is built. That order matters
 * because a handler has its instance, or lacks one, as soon as it is constructed.
 */
#include "framework/audio-service/Logic/Middleware/MiddlewareSoundHandler.h"

#include <gtest/gtest.h>

#include "engine/Audio/AudioSystem.h"

namespace {

using Engine::AudioEventDefinition;
using Engine::AudioPlaybackState;
using Engine::AudioResult;
using Engine::AudioSystem;
using KalvoraGames::Audio::AudioPropertyID;
using KalvoraGames::Audio::Middleware::MiddlewareSoundHandler;

class MiddlewareSoundHandlerTest : public ::testing::Test {
protected:
    MiddlewareSoundHandlerTest() {
        // The audio system is static, so events and instances left by an earlier test would
        // otherwise still be there and upset the checks that no instance remains.
        AudioSystem::Reset();
        AudioEventDefinition engineSound;
        engineSound.parameters = {"speed"};
        // The fade-out gives an immediate stop something to override; without it, the Stopped
        // check after Stop would prove little.
        engineSound.fadeOutSeconds = 1.0f;
        AudioSystem::DeclareEvent("event:/jet/jet_engine", engineSound);
        AudioSystem::SetStrict(true);
    }
    ~MiddlewareSoundHandlerTest() override { AudioSystem::Reset(); }
};

TEST_F(MiddlewareSoundHandlerTest, DrivesItsOwnInstance) {
    MiddlewareSoundHandler handler("event:/jet/jet_engine");
    ASSERT_TRUE(handler.HasInstance());
    handler.SetVolume(0.5f);
    handler.SetPitch(1.5f);
    handler.SetPaused(true);
    EXPECT_EQ(handler.Volume(), 0.5f);
    EXPECT_EQ(handler.Pitch(), 1.5f);
    EXPECT_TRUE(handler.Paused());

    handler.SetFloat(AudioPropertyID("speed"), 0.8f);
    handler.SetFloat(AudioPropertyID("unknown"), 1.0f);  // the event lacks it: nothing happens
    float speed = 0.0f;
    ASSERT_EQ(handler.Instance().GetParameterByName("speed", speed), AudioResult::Ok);
    EXPECT_EQ(speed, 0.8f);

    handler.Play();
    handler.Stop();  // at once, despite the event's fade-out
    AudioPlaybackState state{};
    handler.Instance().GetPlaybackState(state);
    EXPECT_EQ(state, AudioPlaybackState::Stopped);
}

// The handler keeps a parameter's id from one set to the next: once the event is declared
// anew with its parameters in another order, a set must still reach the parameter of its name.
TEST_F(MiddlewareSoundHandlerTest, ParameterSetsFollowTheEventDeclaredAnew) {
    MiddlewareSoundHandler handler("event:/jet/jet_engine");
    handler.SetFloat(AudioPropertyID("speed"), 0.4f);
    // The second set can use the id kept by the first, so the stale-id case is in place before the
    // event changes.
    handler.SetFloat(AudioPropertyID("speed"), 0.5f);
    AudioEventDefinition moved;
    // This moves "speed" from index 0 to index 1. A set that still used the old position would put
    // 0.6 into "rpm".
    moved.parameters = {"rpm", "speed"};
    AudioSystem::DeclareEvent("event:/jet/jet_engine", moved);
    handler.SetFloat(AudioPropertyID("speed"), 0.6f);
    float speed = 0.0f;
    // Starting at -1 shows that the 0 expected below was really written by the read.
    float rpm = -1.0f;
    ASSERT_EQ(handler.Instance().GetParameterByName("speed", speed), AudioResult::Ok);
    ASSERT_EQ(handler.Instance().GetParameterByName("rpm", rpm), AudioResult::Ok);
    EXPECT_EQ(speed, 0.6f);
    EXPECT_EQ(rpm, 0.0f) << "never set";
}

TEST_F(MiddlewareSoundHandlerTest, DisposingStopsAndReleasesTheInstance) {
    auto handler = std::make_unique<MiddlewareSoundHandler>("event:/jet/jet_engine");
    handler->Play();
    // A handle of its own is needed here, because after Dispose the handler no longer has an
    // instance to ask.
    auto instance = handler->Instance();
    handler->Dispose();
    EXPECT_FALSE(instance.isValid());
    EXPECT_FALSE(handler->HasInstance());
    handler.reset();  // a second disposal through the destructor is harmless
    EXPECT_TRUE(AudioSystem::Instances().empty());
}

TEST_F(MiddlewareSoundHandlerTest, HandlerOfAnUnknownEventDoesNothingAndReadsZero) {
    MiddlewareSoundHandler handler("event:/missing");
    EXPECT_FALSE(handler.HasInstance());
    handler.SetVolume(0.5f);
    handler.Play();
    handler.SetLocation({1.0f, 1.0f, 1.0f}, {});
    handler.SetFloat(AudioPropertyID("speed"), 1.0f);
    handler.Stop();
    EXPECT_EQ(handler.Volume(), 0.0f);
    EXPECT_EQ(handler.Pitch(), 0.0f);
    EXPECT_FALSE(handler.Paused());
    EXPECT_TRUE(AudioSystem::Instances().empty());
}

}  // namespace
