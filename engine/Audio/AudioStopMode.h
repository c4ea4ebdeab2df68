#pragma once

#include <cstdint>

namespace Engine {

// How an event instance stops: letting its authored fade-out run, or at once.
enum class AudioStopMode : std::uint8_t { AllowFadeOut, Immediate };

}  // namespace Engine
