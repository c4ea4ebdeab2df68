/*
 * Turns the position of a lone tracked pointer into negated screen fractions.
 */
#include "game/Scripts/Input/ViewportPointInput.h"

#include "engine/UI/Screen.h"
#include "game/Scripts/Input/DragComponent.h"

namespace KalvoraGames::Zelvane {

std::optional<Engine::Vector2> ViewportPointInput::GetViewportPoint(const DragComponent* dragComponent) {
    if (dragComponent == nullptr || dragComponent->TotalDragsCount() != MaxInputs) {
        return std::nullopt;
    }
    // The count check guarantees a first entry here. With a screen 1000 pixels wide, x = 250 gives
    // -0.25.
    const auto position = dragComponent->FirstDrag()->Position;
    return Engine::Vector2{-position.x / static_cast<float>(Engine::Screen::width()),
                           -position.y / static_cast<float>(Engine::Screen::height())};
}

}  // namespace KalvoraGames::Zelvane
