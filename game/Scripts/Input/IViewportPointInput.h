#pragma once

#include <optional>

#include "engine/Math/Vector2.h"

namespace KalvoraGames::Zelvane {

class DragComponent;

// The drag area's single pointer as a viewport point.
class IViewportPointInput {
public:
    virtual ~IViewportPointInput() = default;
    // (-x / screen width, -y / screen height) of the one tracked pointer (both negated);
    // none with no pointer, several pointers or no drag area.
    virtual std::optional<Engine::Vector2> GetViewportPoint(const DragComponent* dragComponent) = 0;
};

}  // namespace KalvoraGames::Zelvane
