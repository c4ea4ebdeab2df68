#pragma once

#include <map>
#include <vector>

#include "engine/Math/Vector2.h"
#include "engine/Scene/Component.h"
#include "engine/UI/PointerEventData.h"
#include "engine/UI/RaycastResult.h"

namespace Engine {

struct Touch;

// Routes the pointers of Input (the touches, else the mouse) to the UI, once per frame in
// its Update (ExecutionOrder -1000, so the callbacks come before ordinary Updates).
//
// Raycast: the hit object is the topmost RaycastTarget under the pointer (see
// RaycastTarget): canvases with a higher sorting order are on top; within one sorting
// order, what is drawn later is on top: later siblings over earlier ones, children over
// their parents, later scenes over earlier ones, the DontDestroyOnLoad scene over all.
// Every canvas counts as screen space; the subtree of a disabled Canvas is not hit, nor
// that of an enabled CanvasGroup that does not block raycasts (pointers pass through it);
// under the viewport of an enabled ScrollRect only points inside the viewport hit.
//
// Callbacks, with the pointer's PointerEventData (id, position, delta):
//  - press (touch Began, left mouse button down): OnPointerEnter as the pointer comes over
//    the target, then OnPointerDown on the nearest object up the parent chain (from the
//    hit object) with a pointer-down handler. That object, or else the nearest click
//    handler, becomes pointerPress; the nearest drag handler becomes pointerDrag.
//  - movement while pressed: once the pointer is pixelDragThreshold pixels (default 10)
//    or more from where the press began, OnBeginDrag on pointerDrag, then OnDrag in every
//    frame the pointer moves. A drag cancels the click; when another object took the
//    press, it gets OnPointerUp as the drag begins.
//  - release (touch Ended or Canceled, button up): OnPointerUp on pointerPress;
//    OnPointerClick on it when the release is over the same click handler and no drag
//    began (a Canceled touch never clicks); OnEndDrag on pointerDrag when dragging. A touch
//    then exits everything it was over (OnPointerExit).
//  - hover: as the hit object changes, OnPointerExit on each object the pointer left (the
//    old hit object and its parents below the common parent), OnPointerEnter on each it
//    came into (the new hit object and its parents below the common parent). Touches hover
//    only while down; the mouse hovers whenever it is present.
// Events bubble: a down, click or drag event goes to the nearest object up the parent
// chain that has an active and enabled component implementing the handler; every such
// component on that object receives it. A handler that throws is logged and the others
// still run. Pointer ids are the finger ids; the mouse is PointerEventData::kMousePointerId
// (left button only).
//
// Only the current EventSystem (the first enabled one) processes. Disabling it forgets
// its pointers without callbacks.
class EventSystem final : public Component {
public:
    static constexpr int kDefaultDragThreshold = 10;
    static constexpr int kExecutionOrder = -1000;

    ~EventSystem() override;

    // The EventSystem that processes input, or null.
    static EventSystem* current();

    int pixelDragThreshold() const noexcept { return _pixelDragThreshold; }
    // Negative values count as 0.
    void SetPixelDragThreshold(int pixels);

    // Every raycast target hit at a screen point (pixels, origin bottom-left), topmost first.
    static std::vector<RaycastResult> RaycastAll(const Vector2& screenPosition);
    // The topmost hit, or an invalid result.
    static RaycastResult RaycastTopmost(const Vector2& screenPosition);

    // One pass over the pointers (what Update runs each frame).
    void Process();

    // Whether the pointer is over a raycast target.
    bool IsPointerOverGameObject(int pointerId = PointerEventData::kMousePointerId) const;
    // The tracked state of a pointer, or null (a lifted finger is no longer tracked).
    const PointerEventData* GetPointerData(int pointerId) const;

    int ExecutionOrder() const override { return kExecutionOrder; }
    void Visit(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ProcessTouch(const Touch& touch);
    void ProcessMouse();
    void Press(PointerEventData& data);
    void Release(PointerEventData& data, bool exitAfterwards);
    void Drag(PointerEventData& data);
    void UpdateHover(PointerEventData& data, SceneObject* target);
    bool ShouldStartDrag(const PointerEventData& data) const;

    int _pixelDragThreshold = kDefaultDragThreshold;
    std::map<int, PointerEventData> _pointers;
    bool _mouseTracked = false;
};

}  // namespace Engine
