/*
 * Keeps a UI rectangle's anchors on the screen's safe area by comparing the current sizes with
 * those of the last fit on every update, and fitting again when one differs.
 */
#include "foundation/Utilities/Engine/FitInSafeArea.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Screen.h"

namespace Utilities::Engine {

void FitInSafeArea::Apply() {
    auto* rect = GetComponent<::Engine::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const auto area = ::Engine::Screen::safeArea();
    const float w = static_cast<float>(::Engine::Screen::width());
    const float h = static_cast<float>(::Engine::Screen::height());
    // On a 1000 x 2000 screen, a safe area with y = 100 and height 1800 gives vertical anchors of
    // 0.05 and 0.95.
    rect->SetAnchorMin({area.x / w, area.y / h});
    rect->SetAnchorMax({(area.x + area.width) / w, (area.y + area.height) / h});
    // The size is read after the anchors are set, since they can change it; an earlier value would
    // make the next Update fit again.
    _lastSize = rect->rect().size();
    _lastSafeArea = area;
    _lastScreen = {w, h};
}

void FitInSafeArea::Update() {
    auto* rect = GetComponent<::Engine::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const ::Engine::Vector2 screen{static_cast<float>(::Engine::Screen::width()),
                                   static_cast<float>(::Engine::Screen::height())};
    if (!rect->rect().size().Equals(_lastSize) || ::Engine::Screen::safeArea() != _lastSafeArea ||
        !screen.Equals(_lastScreen)) {
        Apply();
    }
}

}  // namespace Utilities::Engine

ZELVANE_REGISTER_COMPONENT(Utilities::Engine::FitInSafeArea)
