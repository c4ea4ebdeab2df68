#pragma once

#include "engine/Math/Rect.h"
#include "engine/Math/Vector2.h"
#include "engine/Scene/Component.h"

namespace Utilities::Engine {

// Fits the UI rectangle on its object to the device's safe area: on start, and whenever the
// rectangle's size (or the screen or its safe area) changes, the anchors become the safe
// area's corners as fractions of the screen. The offsets stay as authored. Needs a
// RectTransform on the same object.
class FitInSafeArea final : public ::Engine::Component {
public:
    // Sets the anchors now.
    void Apply();

protected:
    void Start() override { Apply(); }
    void Update() override;

private:
    ::Engine::Vector2 _lastSize;
    ::Engine::Rect _lastSafeArea;
    ::Engine::Vector2 _lastScreen;
};

}  // namespace Utilities::Engine
