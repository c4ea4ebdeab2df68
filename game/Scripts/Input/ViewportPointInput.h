/*
 * Declares the stateless viewport point lookup, which answers only when exactly MaxInputs pointers
 * are tracked.
 */
#pragma once

#include "game/Scripts/Input/IViewportPointInput.h"

namespace KalvoraGames::Zelvane {

class ViewportPointInput final : public IViewportPointInput {
public:
    static constexpr int MaxInputs = 1;

    std::optional<Engine::Vector2> GetViewportPoint(const DragComponent* dragComponent) override;
};

}  // namespace KalvoraGames::Zelvane
