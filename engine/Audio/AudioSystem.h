#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Audio/Audio3DAttributes.h"
#include "engine/Audio/AudioBus.h"
#include "engine/Audio/AudioCall.h"
#include "engine/Audio/AudioEventDefinition.h"
#include "engine/Audio/AudioEventDescription.h"
#include "engine/Audio/AudioEventInstance.h"
#include "engine/Audio/AudioResult.h"

namespace Engine {

// The audio middleware of the engine: events addressed by path ("event:/ui/click"), their
// instances, mixer buses by path ("bus:/sfx"), global parameters and listeners. It keeps the
// state it is given (nothing is heard yet) and can record every call for tests.
//
// Content: events, buses and global parameters are declared (Declare*). In lenient mode (the
// default) an undeclared "event:/..." path is made up on first use as an event that accepts any
// parameter, an undeclared "bus:/..." path as a bus, and any global parameter name is accepted;
// in strict mode only what was declared exists. The master bus "bus:/" always exists.
//
// Time: Update(seconds) advances fade-outs and events of known length and frees released
// instances that have ended; the host calls it once per frame.
//
// Process-wide, main thread only. Reset() returns to the empty lenient system and invalidates
// every handle.
class AudioSystem {
public:
    AudioSystem() = delete;

    static constexpr const char* kMasterBusPath = "bus:/";
    static constexpr const char* kEventPrefix = "event:/";
    static constexpr const char* kBusPrefix = "bus:/";

    static void Reset();
    static void SetStrict(bool strict);
    static bool isStrict();

    // Declaring again replaces the definition (live instances keep theirs).
    static void DeclareEvent(const std::string& path, AudioEventDefinition definition = {});
    static void DeclareBus(const std::string& path);
    static void DeclareGlobalParameter(const std::string& name, float initialValue = 0.0f);

    static AudioResult GetEvent(const std::string& path, AudioEventDescription& description);
    static AudioResult GetBus(const std::string& path, AudioBus& bus);

    // Creates an instance at the position, starts it and releases it.
    static AudioResult PlayOneShot(const std::string& path, const Vector3& position = {});

    static AudioResult SetGlobalParameter(const std::string& name, float value, bool ignoreSeekSpeed = false);
    static AudioResult GetGlobalParameter(const std::string& name, float& value);

    // 1 to 8 listeners; one at first, weight 1, at the origin.
    static AudioResult SetNumListeners(int count);
    static int numListeners();
    static AudioResult SetListenerWeight(int listener, float weight);
    static AudioResult GetListenerWeight(int listener, float& weight);
    static AudioResult SetListenerAttributes(int listener, const Audio3DAttributes& attributes);
    static AudioResult GetListenerAttributes(int listener, Audio3DAttributes& attributes);

    // Advances the system's clock by the seconds (negative counts as 0).
    static void Update(float seconds);

    // Live instances, oldest first.
    static std::vector<AudioEventInstance> Instances();

    // Recording (off at first): every state-changing call, in order.
    static void SetRecording(bool recording);
    static const std::vector<AudioCall>& Calls();
    static void ClearCalls();
};

}  // namespace Engine
