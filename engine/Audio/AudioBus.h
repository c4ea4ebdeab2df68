#pragma once

#include <cstdint>
#include <string>

#include "engine/Audio/AudioResult.h"

namespace Engine {

// A handle to one mixer bus (see AudioSystem::GetBus). Its volume is a linear factor on
// everything routed through it (1 = unchanged).
class AudioBus {
public:
    AudioBus() = default;

    bool isValid() const;
    AudioResult GetPath(std::string& path) const;
    // InvalidParam for a negative or non-finite volume.
    AudioResult SetVolume(float volume);
    AudioResult GetVolume(float& volume) const;

    bool operator==(const AudioBus&) const = default;

private:
    friend class AudioSystem;
    AudioBus(std::uint64_t generation, std::uint32_t index) : _generation(generation), _index(index) {}

    std::uint64_t _generation = 0;
    std::uint32_t _index = 0;
};

}  // namespace Engine
