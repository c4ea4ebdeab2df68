#pragma once

#include <cstdint>
#include <string>

#include "engine/Audio/Audio3DAttributes.h"
#include "engine/Audio/AudioEventDescription.h"
#include "engine/Audio/AudioPlaybackState.h"
#include "engine/Audio/AudioResult.h"
#include "engine/Audio/AudioStopMode.h"

namespace Engine {

// A handle to one playing (or playable) copy of an event. Copyable; the instance itself lives
// in the audio system until it is released and has ended, after which every call answers
// InvalidHandle. Starting a playing instance restarts it. Volume and pitch are linear factors
// (1 = as authored); parameter values take effect at once (seek speeds are not simulated).
class AudioEventInstance {
public:
    AudioEventInstance() = default;

    bool isValid() const;
    // The id the audio system gave the instance (0 for an empty handle).
    std::uint64_t id() const noexcept { return _id; }

    AudioResult Start();
    AudioResult Stop(AudioStopMode mode);
    // Frees the instance once it has ended (at once when it is not playing).
    AudioResult Release();
    AudioResult GetPlaybackState(AudioPlaybackState& state) const;
    AudioResult GetDescription(AudioEventDescription& description) const;

    AudioResult Set3DAttributes(const Audio3DAttributes& attributes);
    AudioResult Get3DAttributes(Audio3DAttributes& attributes) const;
    AudioResult SetVolume(float volume);
    AudioResult GetVolume(float& volume) const;
    AudioResult SetPitch(float pitch);
    AudioResult GetPitch(float& pitch) const;
    AudioResult SetPaused(bool paused);
    AudioResult GetPaused(bool& paused) const;

    AudioResult SetParameterById(AudioEventDescription::ParameterId id, float value,
                                 bool ignoreSeekSpeed = false);
    AudioResult SetParameterByName(const std::string& name, float value, bool ignoreSeekSpeed = false);
    AudioResult GetParameterByName(const std::string& name, float& value) const;

    bool operator==(const AudioEventInstance&) const = default;

private:
    friend class AudioSystem;
    friend class AudioEventDescription;
    AudioEventInstance(std::uint64_t generation, std::uint64_t id) : _generation(generation), _id(id) {}

    std::uint64_t _generation = 0;
    std::uint64_t _id = 0;
};

}  // namespace Engine
