#pragma once

#include <cstdint>

#include "engine/Scene/Component.h"

namespace Engine {

enum class RenderMode : std::uint8_t { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree: its object's RectTransform covers the screen, and the elements
// below it are drawn in sorting order (higher on top). A canvas below another one is nested
// and draws with its root unless it overrides the sorting.
class Canvas final : public Component {
public:
    RenderMode renderMode() const noexcept { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    int sortingOrder() const noexcept { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool overrideSorting() const noexcept { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    // Canvas units per screen pixel; fixed at 1.
    float scaleFactor() const noexcept { return 1.0f; }

    bool isRootCanvas() const;
    // The topmost canvas above (or this one).
    Canvas* rootCanvas();

    void Visit(FieldVisitor& visitor) override;

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
};

}  // namespace Engine
