#pragma once

#include "engine/Core/Ref.h"
#include "engine/Events/Event.h"
#include "engine/Scene/Component.h"
#include "engine/UI/RectTransform.h"

namespace Engine {

// Watches a UI rectangle against a viewport rectangle (a scroll view's, say): visible while
// their screen rectangles overlap (touching edges do not count). Setting either rectangle
// reads the visibility at once without notifying; from then on it is checked after every
// frame's Update (in LateUpdate) and each change raises OnVisibleChanged(new value), then
// OnBecameVisible or OnBecameInvisible. A missing rectangle reads as not visible.
class UICulling final : public Component {
public:
    void SetWatchedRect(RectTransform* rect);
    void SetViewport(RectTransform* viewport);
    RectTransform* watchedRect() const { return _watched.Get(); }
    RectTransform* viewport() const { return _viewport.Get(); }

    bool isVisible() const noexcept { return _visible; }

    EventHandle<bool>& OnVisibleChanged() { return _onVisibleChanged; }
    EventHandle<>& OnBecameVisible() { return _onBecameVisible; }
    EventHandle<>& OnBecameInvisible() { return _onBecameInvisible; }

    // Checks the rectangles now and notifies a change (what LateUpdate does).
    void Refresh();

protected:
    void LateUpdate() override { Refresh(); }

private:
    bool Measure() const;

    Ref<RectTransform> _watched;
    Ref<RectTransform> _viewport;
    bool _visible = false;
    Event<bool> _onVisibleChanged;
    Event<> _onBecameVisible;
    Event<> _onBecameInvisible;
};

}  // namespace Engine
