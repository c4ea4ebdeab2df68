#pragma once

#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Math/Color.h"
#include "engine/Math/Rect.h"
#include "engine/Math/Vector2.h"
#include "engine/Scene/Component.h"

namespace KalvoraGames::Zelvane {

class DragComponent;

// A debug overlay of the drag area: a square where the first pointer of the current drag
// began and one at every tracked pointer. The engine has no immediate-mode GUI, so each
// pass returns the squares for whoever draws the overlay (top-left origin, pixels).
class DebugDragComponent final : public Engine::Component {
public:
    struct Quad {
        Engine::Rect Rect;
        Engine::Color Color;
    };

    Engine::Color QuadColor{1.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color InitialPositionColor{0.0f, 1.0f, 0.0f, 1.0f};
    // Square side as a fraction of the smaller screen side.
    float QuadSizeFactor = 0.1f;
    // The tracker to draw; when absent, the one on the same object.
    Engine::Ref<KalvoraGames::Zelvane::DragComponent> DragComponent;

    // One GUI pass: the initial-position square first, then one per tracked pointer; empty
    // (and the showing ends) while nothing is tracked.
    std::vector<Quad> OnGUI();

    void Visit(Engine::FieldVisitor& v) override;

private:
    KalvoraGames::Zelvane::DragComponent* Source() const;

    bool _hasInput = false;
    // First pointer's position when the current showing began, top-left origin.
    Engine::Vector2 _initialPosition;
};

}  // namespace KalvoraGames::Zelvane
