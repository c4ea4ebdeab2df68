/*
 * Moves a content rectangle by pointer drags and pushes it back within the view. OnBeginDrag sets
 * a flag for the left button, OnDrag adds the pointer's movement to the content's anchored
 * position and clamps at once, and OnEndDrag drops the flag. ClampContent measures content and
 * view in screen space and shifts the content by the correction found for each enabled axis.
 */
#include "engine/UI/ScrollRect.h"

#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"
#include "engine/UI/PointerEventData.h"

namespace Engine {
namespace {

// How far the content must move along one axis to be within bounds. `alignToMax` keeps
// smaller content at the view's upper edge (vertical lists start at the top).
float Correction(float contentMin, float contentMax, float viewMin, float viewMax, bool alignToMax) {
    // With a view of 0..100 and content at 20..60, aligning to the maximum moves it by 100 - 60 =
    // 40, aligning to the minimum by 0 - 20 = -20.
    if (contentMax - contentMin < viewMax - viewMin) {
        return alignToMax ? viewMax - contentMax : viewMin - contentMin;
    }
    // The content is at least as large as the view from here on, so only one edge can leave a gap:
    // a view of 0..100 and content at 10..210 give -10.
    if (contentMin > viewMin) {
        return viewMin - contentMin;
    }
    if (contentMax < viewMax) {
        return viewMax - contentMax;
    }
    return 0.0f;
}

}  // namespace

void ScrollRect::SetContent(RectTransform* content) {
    _content = content != nullptr ? Ref<RectTransform>(content) : Ref<RectTransform>();
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    _viewport = viewport != nullptr ? Ref<RectTransform>(viewport) : Ref<RectTransform>();
}

Rect ScrollRect::viewRect() const {
    if (const RectTransform* view = _viewport.Get()) {
        return view->WorldRect();
    }
    const RectTransform* own = isAttached() ? GetComponent<RectTransform>() : nullptr;
    return own != nullptr ? own->WorldRect() : Rect();
}

void ScrollRect::ClampContent() {
    RectTransform* content = _content.Get();
    if (content == nullptr) {
        return;
    }
    const Rect view = viewRect();
    const Rect area = content->WorldRect();
    Vector2 offset;
    if (_horizontal) {
        offset.x = Correction(area.xMin(), area.xMax(), view.xMin(), view.xMax(), false);
    }
    if (_vertical) {
        offset.y = Correction(area.yMin(), area.yMax(), view.yMin(), view.yMax(), true);
    }
    if (offset.x != 0.0f || offset.y != 0.0f) {
        content->SetAnchoredPosition(content->anchoredPosition() + offset);
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    // A drag begun with another button clears the flag, and OnDrag then leaves the content alone.
    _dragging = data.button() == PointerEventData::InputButton::Left;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* content = _content.Get();
    if (!_dragging || content == nullptr) {
        return;
    }
    const Vector2 delta{_horizontal ? data.delta().x : 0.0f, _vertical ? data.delta().y : 0.0f};
    content->SetAnchoredPosition(content->anchoredPosition() + delta);
    ClampContent();
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    _dragging = false;
}

void ScrollRect::Visit(FieldVisitor& visitor) {
    visitor("content", _content);
    visitor("viewport", _viewport);
    visitor("horizontal", _horizontal);
    visitor("vertical", _vertical);
}

}  // namespace Engine

ZELVANE_REGISTER_COMPONENT(Engine::ScrollRect)
