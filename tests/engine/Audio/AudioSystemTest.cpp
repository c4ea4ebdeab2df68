/*
 * Checks the system-wide side of audio: path lookup, one-shots, buses, global parameters,
 * listeners and reset. Everything goes through static AudioSystem calls that share one state, with
 * results returned as codes and values through out parameters. Strict mode limits lookups to what
 * was declared, while lenient mode accepts well-formed paths on demand. Handles refer back to the
 * shared state, so a reset leaves those already handed out invalid.
 */
#include "engine/Audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::Audio3DAttributes;
using Engine::AudioBus;
using Engine::AudioEventDescription;
using Engine::AudioEventInstance;
using Engine::AudioResult;
using Engine::AudioSystem;

// Resets the shared static state before and after each test, so strict mode, recording,
// declarations and listener counts do not leak into the next one.
class AudioSystemTest : public ::testing::Test {
protected:
    AudioSystemTest() { AudioSystem::Reset(); }
    ~AudioSystemTest() override { AudioSystem::Reset(); }

    // Turns the recorded calls into text, so that a whole sequence can be compared at once.
    static std::vector<std::string> CallTexts() {
        std::vector<std::string> texts;
        for (const auto& call : AudioSystem::Calls()) {
            texts.push_back(call.ToString());
        }
        return texts;
    }
};

TEST_F(AudioSystemTest, LenientModeMakesUpWellFormedPathsAndStrictModeKnowsOnlyDeclaredOnes) {
    struct Case {
        bool strict;
        std::string path;
        AudioResult event;
        AudioResult bus;
    };
    // Each path is looked up both as an event and as a bus, so a path with the wrong prefix must
    // fail on that side even in lenient mode. The two bare prefixes differ: event:/ names no
    // event, while bus:/ is a bus in strict mode without having been declared.
    const Case cases[] = {
        {false, "event:/ui/click", AudioResult::Ok, AudioResult::BusNotFound},
        {false, "bus:/sfx", AudioResult::EventNotFound, AudioResult::Ok},
        {false, "event:/", AudioResult::EventNotFound, AudioResult::BusNotFound},
        {false, "click", AudioResult::EventNotFound, AudioResult::BusNotFound},
        {true, "event:/ui/click", AudioResult::EventNotFound, AudioResult::BusNotFound},
        {true, "event:/declared", AudioResult::Ok, AudioResult::BusNotFound},
        {true, "bus:/declared", AudioResult::EventNotFound, AudioResult::Ok},
        {true, "bus:/", AudioResult::EventNotFound, AudioResult::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + (c.strict ? " strict" : " lenient"));
        // Strictness and declarations from the previous case must go first, and Reset comes before
        // SetStrict so that it cannot undo the mode chosen here.
        AudioSystem::Reset();
        AudioSystem::SetStrict(c.strict);
        AudioSystem::DeclareEvent("event:/declared");
        AudioSystem::DeclareBus("bus:/declared");
        AudioEventDescription description;
        AudioBus bus;
        EXPECT_EQ(AudioSystem::GetEvent(c.path, description), c.event);
        EXPECT_EQ(AudioSystem::GetBus(c.path, bus), c.bus);
        // A failed lookup leaves the fresh description invalid, so validity has to agree with the
        // result code.
        EXPECT_EQ(description.isValid(), c.event == AudioResult::Ok);
    }
}

TEST_F(AudioSystemTest, OneShotIsRecordedAsOneCallAndFreedAtTheNextUpdate) {
    AudioSystem::SetRecording(true);
    ASSERT_EQ(AudioSystem::PlayOneShot("event:/ui/click", {1.0f, 2.0f, 3.0f}), AudioResult::Ok);
    // Making, placing, starting and releasing the instance are not recorded one by one. The
    // position is written with two decimals.
    EXPECT_EQ(CallTexts(), std::vector<std::string>{"PlayOneShot event:/ui/click (1.00, 2.00, 3.00)"});
    ASSERT_EQ(AudioSystem::Instances().size(), 1u);
    Audio3DAttributes attributes;
    ASSERT_EQ(AudioSystem::Instances()[0].Get3DAttributes(attributes), AudioResult::Ok);
    EXPECT_EQ(attributes.position, (Engine::Vector3{1.0f, 2.0f, 3.0f}));

    // One short frame is enough to free the one-shot, although its undeclared event has no length
    // to run out.
    AudioSystem::Update(0.016f);
    EXPECT_TRUE(AudioSystem::Instances().empty());
    AudioSystem::SetStrict(true);
    EXPECT_EQ(AudioSystem::PlayOneShot("event:/unknown"), AudioResult::EventNotFound);
}

TEST_F(AudioSystemTest, BusVolumesAndGlobalParametersKeepTheirValues) {
    AudioBus bus;
    ASSERT_EQ(AudioSystem::GetBus("bus:/music", bus), AudioResult::Ok);
    float volume = 0.0f;
    ASSERT_EQ(bus.GetVolume(volume), AudioResult::Ok);
    EXPECT_EQ(volume, 1.0f);
    EXPECT_EQ(bus.SetVolume(0.25f), AudioResult::Ok);
    // The refused value must leave the 0.25 set just before untouched, as the reading below
    // confirms.
    EXPECT_EQ(bus.SetVolume(-1.0f), AudioResult::InvalidParam);
    // A second handle to the same path reads 0.25, which shows that the volume belongs to the bus
    // and not to the handle.
    AudioBus again;
    AudioSystem::GetBus("bus:/music", again);
    again.GetVolume(volume);
    EXPECT_EQ(volume, 0.25f);

    float value = 0.0f;
    // Even in lenient mode, reading a global parameter that was never set fails; setting it is
    // what creates it.
    EXPECT_EQ(AudioSystem::GetGlobalParameter("wind", value), AudioResult::ParameterNotFound);
    EXPECT_EQ(AudioSystem::SetGlobalParameter("wind", 0.5f), AudioResult::Ok);
    ASSERT_EQ(AudioSystem::GetGlobalParameter("wind", value), AudioResult::Ok);
    EXPECT_EQ(value, 0.5f);
    // Strict mode takes away that creation on first set, so the undeclared name is refused.
    AudioSystem::SetStrict(true);
    EXPECT_EQ(AudioSystem::SetGlobalParameter("rain", 1.0f), AudioResult::ParameterNotFound);
}

TEST_F(AudioSystemTest, ListenersHaveWeightsAndAttributesWithinTheirCount) {
    EXPECT_EQ(AudioSystem::numListeners(), 1);
    // There is at least one listener at any time, so a count of zero is refused.
    EXPECT_EQ(AudioSystem::SetNumListeners(0), AudioResult::InvalidParam);
    EXPECT_EQ(AudioSystem::SetNumListeners(2), AudioResult::Ok);
    // Indexes start at zero: with two listeners 0 and 1 are accepted and 2 is out of range. A
    // weight of 1.5 is refused even for a listener that exists.
    EXPECT_EQ(AudioSystem::SetListenerWeight(1, 0.5f), AudioResult::Ok);
    EXPECT_EQ(AudioSystem::SetListenerWeight(2, 0.5f), AudioResult::InvalidParam);
    EXPECT_EQ(AudioSystem::SetListenerWeight(0, 1.5f), AudioResult::InvalidParam);
    Audio3DAttributes attributes;
    attributes.position = {4.0f, 5.0f, 6.0f};
    EXPECT_EQ(AudioSystem::SetListenerAttributes(1, attributes), AudioResult::Ok);
    Audio3DAttributes read;
    ASSERT_EQ(AudioSystem::GetListenerAttributes(1, read), AudioResult::Ok);
    EXPECT_EQ(read, attributes);
    float weight = 0.0f;
    ASSERT_EQ(AudioSystem::GetListenerWeight(1, weight), AudioResult::Ok);
    EXPECT_EQ(weight, 0.5f);
}

TEST_F(AudioSystemTest, ResetInvalidatesEveryHandle) {
    AudioEventDescription description;
    AudioSystem::GetEvent("event:/a", description);
    AudioEventInstance instance;
    description.CreateInstance(instance);
    AudioBus bus;
    AudioSystem::GetBus("bus:/a", bus);
    // The handles are still held while the state behind them goes away. Using them afterwards must
    // give InvalidHandle, not act on something created later.
    AudioSystem::Reset();
    EXPECT_FALSE(description.isValid());
    EXPECT_FALSE(instance.isValid());
    EXPECT_FALSE(bus.isValid());
    EXPECT_EQ(instance.Start(), AudioResult::InvalidHandle);
    EXPECT_EQ(bus.SetVolume(1.0f), AudioResult::InvalidHandle);
}

}  // namespace
