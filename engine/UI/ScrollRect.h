#pragma once

#include "engine/Core/Ref.h"
#include "engine/Math/Rect.h"
#include "engine/Scene/Component.h"
#include "engine/UI/IBeginDragHandler.h"
#include "engine/UI/IDragHandler.h"
#include "engine/UI/IEndDragHandler.h"
#include "engine/UI/RectTransform.h"

namespace Engine {

// A scroll view: a content rectangle moved by dragging inside a viewport rectangle, which
// clips it. Dragging moves the content's anchored position by the pointer's movement along
// the enabled axes, kept within bounds: content larger than the viewport always covers it;
// smaller content stays at the viewport's top (vertical) and left (horizontal) edges. The
// bounds are applied again after every frame's layout (LateUpdate), as the content grows.
//
// Clipping: nothing under the viewport is hit by the EventSystem's raycast outside the
// viewport's rectangle, and the renderer clips what lies under it to viewRect(). Without a
// viewport the scroll view's own rectangle is the view.
class ScrollRect final : public Component,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    static constexpr int kExecutionOrder = 100;  // after the layout groups

    RectTransform* content() const { return _content.Get(); }
    void SetContent(RectTransform* content);
    RectTransform* viewport() const { return _viewport.Get(); }
    void SetViewport(RectTransform* viewport);
    bool horizontal() const noexcept { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool vertical() const noexcept { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }

    // The viewport's rectangle in screen space (the scroll view's own without a viewport).
    Rect viewRect() const;
    // Brings the content back within bounds now (what LateUpdate does).
    void ClampContent();

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    int ExecutionOrder() const override { return kExecutionOrder; }
    void Visit(FieldVisitor& visitor) override;

protected:
    void LateUpdate() override { ClampContent(); }

private:
    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    bool _dragging = false;
};

}  // namespace Engine
