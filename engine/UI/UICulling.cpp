/*
 * Tracks whether a watched rectangle overlaps a viewport and raises events when that changes. The
 * setters measure at once and store the answer silently, so Refresh reports only later changes;
 * with either rectangle missing the answer is not visible.
 */
#include "engine/UI/UICulling.h"

#include "engine/Serialization/ComponentRegistry.h"
#include "engine/UI/RectTransform.h"

namespace Engine {

void UICulling::SetWatchedRect(RectTransform* rect) {
    _watched = Ref<RectTransform>(rect);
    _visible = Measure();
}

void UICulling::SetViewport(RectTransform* viewport) {
    _viewport = Ref<RectTransform>(viewport);
    _visible = Measure();
}

bool UICulling::Measure() const {
    auto* watched = _watched.Get();
    auto* viewport = _viewport.Get();
    if (watched == nullptr || viewport == nullptr) {
        return false;
    }
    return watched->WorldRect().Overlaps(viewport->WorldRect());
}

void UICulling::Refresh() {
    const bool visible = Measure();
    if (visible == _visible) {
        return;
    }
    // Stored before the events are raised, so a handler that calls Refresh finds the new state in
    // place.
    _visible = visible;
    _onVisibleChanged.Invoke(visible);
    if (visible) {
        _onBecameVisible.Invoke();
    } else {
        _onBecameInvisible.Invoke();
    }
}

}  // namespace Engine

ZELVANE_REGISTER_COMPONENT(Engine::UICulling)
