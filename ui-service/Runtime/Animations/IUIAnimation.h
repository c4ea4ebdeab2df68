#pragma once

#include <cstdint>
#include <string>

#include "engine/Tasks/Task.h"

namespace KalvoraGames::UISystem {

// One animation of a layout, played when its widget shows or hides, or by id.
class IUIAnimation {
public:
    enum class AnimationCategory : std::uint8_t { None = 0, Show = 1, Hide = 2, ShowForwardHideBackward = 3 };

    virtual ~IUIAnimation() = default;

    virtual AnimationCategory Category() const = 0;
    // Empty when the animation is reachable by category only.
    virtual const std::string& Id() const = 0;
    virtual ::Engine::Task<> Play() = 0;
    virtual ::Engine::Task<> PlayBackwards() = 0;
};

}  // namespace KalvoraGames::UISystem
