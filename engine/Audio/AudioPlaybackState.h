#pragma once

#include <cstdint>

namespace Engine {

// Where an event instance is in its life: created or ended (Stopped), sounding (Playing), or
// running its fade-out after a stop (Stopping).
enum class AudioPlaybackState : std::uint8_t { Stopped, Playing, Stopping };

}  // namespace Engine
