/*
 * Builds the overlay's squares afresh on each OnGUI pass from a copy of the tracked drags. Only
 * the starting position survives between passes: it is taken on the first pass that sees a drag
 * and given up on the first pass that sees none.
 */
#include "game/Scripts/Input/DebugDragComponent.h"

#include <algorithm>

#include "engine/Scene/SceneObject.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"
#include "engine/UI/Screen.h"
#include "game/Scripts/Input/DragComponent.h"

namespace KalvoraGames::Zelvane {

namespace {

// The rectangle is given by its corner, so the centre moves back by half a side: centre (100, 200)
// with side 20 starts at (90, 190).
Engine::Rect SquareAround(const Engine::Vector2& centre, float side) {
    return Engine::Rect(centre.x - side / 2.0f, centre.y - side / 2.0f, side, side);
}

}  // namespace

KalvoraGames::Zelvane::DragComponent* DebugDragComponent::Source() const {
    // Inside this class the plain name DragComponent means the field, hence the qualified type
    // names.
    if (auto* authored = DragComponent.Get()) {
        return authored;
    }
    return sceneObject().GetComponent<KalvoraGames::Zelvane::DragComponent>();
}

std::vector<DebugDragComponent::Quad> DebugDragComponent::OnGUI() {
    std::vector<Quad> quads;
    auto* source = Source();
    if (source == nullptr) {
        return quads;
    }
    const auto drags = source->GetAllDrags();
    if (drags.empty()) {
        _hasInput = false;
        return quads;
    }
    if (!_hasInput) {
        _hasInput = true;
        _initialPosition = drags.front().GUIPosition();
    }
    // With the factor at 0.1, a 1080 by 1920 screen gives squares of 108 pixels.
    const float side =
        QuadSizeFactor * static_cast<float>(std::min(Engine::Screen::width(), Engine::Screen::height()));
    quads.push_back({SquareAround(_initialPosition, side), InitialPositionColor});
    for (const auto& drag : drags) {
        quads.push_back({SquareAround(drag.GUIPosition(), side), QuadColor});
    }
    return quads;
}

void DebugDragComponent::Visit(Engine::FieldVisitor& v) {
    v("QuadColor", QuadColor);
    v("InitialPositionColor", InitialPositionColor);
    v("QuadSizeFactor", QuadSizeFactor);
    v("DragComponent", DragComponent);
}

}  // namespace KalvoraGames::Zelvane

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::DebugDragComponent)
