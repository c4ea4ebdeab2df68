/*
 * Reads and changes mixer buses through handles that hold a generation and an index instead of a
 * pointer. Each call looks the bus up again in the shared AudioWorld.
 */
#include "engine/Audio/AudioBus.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/Audio/AudioWorld.h"

namespace Engine {
namespace {

// The generation is compared first, so an old handle cannot reach a new bus that has the same
// index.
Detail::AudioWorld::Bus* BusOf(std::uint64_t generation, std::uint32_t index) {
    auto& world = Detail::AudioWorld::Get();
    if (generation != world.generation || index >= world.buses.size()) {
        return nullptr;
    }
    return &world.buses[index];
}

}  // namespace

bool AudioBus::isValid() const {
    return BusOf(_generation, _index) != nullptr;
}

AudioResult AudioBus::GetPath(std::string& path) const {
    auto* bus = BusOf(_generation, _index);
    if (bus == nullptr) {
        return AudioResult::InvalidHandle;
    }
    path = bus->path;
    return AudioResult::Ok;
}

AudioResult AudioBus::SetVolume(float volume) {
    auto* bus = BusOf(_generation, _index);
    if (bus == nullptr) {
        return AudioResult::InvalidHandle;
    }
    // NaN would pass the negative test alone, hence isfinite. A refused volume changes nothing and
    // is not recorded.
    if (!std::isfinite(volume) || volume < 0.0f) {
        return AudioResult::InvalidParam;
    }
    bus->volume = volume;
    ZELVANE_AUDIO_RECORD(Detail::AudioWorld::Get(), "SetVolume", bus->path, fmt::format("{}", volume));
    return AudioResult::Ok;
}

AudioResult AudioBus::GetVolume(float& volume) const {
    auto* bus = BusOf(_generation, _index);
    if (bus == nullptr) {
        return AudioResult::InvalidHandle;
    }
    volume = bus->volume;
    return AudioResult::Ok;
}

}  // namespace Engine
