#pragma once

#include <cstdint>
#include <string>

#include "engine/Audio/AudioResult.h"

namespace Engine {

class AudioEventInstance;

// A handle to one authored event of the audio system (see AudioSystem::GetEvent). Copyable;
// an empty handle, or one from before AudioSystem::Reset, answers InvalidHandle.
class AudioEventDescription {
public:
    // Names one parameter of one event, as the event was declared when the id was taken: an
    // id from before the event was declared anew names nothing.
    struct ParameterId {
        std::uint32_t event = 0;
        std::uint32_t index = 0;
        std::uint32_t revision = 0;
        bool operator==(const ParameterId&) const = default;
    };

    AudioEventDescription() = default;

    bool isValid() const;
    AudioResult GetPath(std::string& path) const;
    // ParameterNotFound when the event has no parameter of that name.
    AudioResult GetParameterIdByName(const std::string& name, ParameterId& id) const;
    // A new instance, not started, at the origin, volume 1, pitch 1.
    AudioResult CreateInstance(AudioEventInstance& instance) const;
    // Live instances of this event (released ones that have not ended included).
    AudioResult GetInstanceCount(int& count) const;

    bool operator==(const AudioEventDescription&) const = default;

private:
    friend class AudioSystem;
    friend class AudioEventInstance;
    AudioEventDescription(std::uint64_t generation, std::uint32_t index)
        : _generation(generation), _index(index) {}

    std::uint64_t _generation = 0;
    std::uint32_t _index = 0;
};

}  // namespace Engine
