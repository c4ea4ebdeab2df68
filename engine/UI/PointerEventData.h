#pragma once

#include <cstdint>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Math/Vector2.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/RaycastResult.h"

namespace Engine {

// One pointer (a finger, or the mouse) as the EventSystem tracks it from press to release,
// handed to every pointer callback. Positions are screen pixels, origin bottom-left.
//
// The EventSystem keeps one per pointer and updates it before each callback; handlers read
// it and may mark it used. Tests may build one to call a handler directly.
class PointerEventData {
public:
    enum class InputButton : std::uint8_t { Left, Right, Middle };

    // The mouse's pointer id; touches use their finger ids.
    static constexpr int kMousePointerId = -1;

    PointerEventData() = default;
    explicit PointerEventData(int pointerId) : _pointerId(pointerId) {}

    int pointerId() const noexcept { return _pointerId; }
    void SetPointerId(int id) { _pointerId = id; }
    // Where the pointer is now.
    const Vector2& position() const noexcept { return _position; }
    void SetPosition(const Vector2& value) { _position = value; }
    // Movement since the pointer's previous frame.
    const Vector2& delta() const noexcept { return _delta; }
    void SetDelta(const Vector2& value) { _delta = value; }
    // Where the current press began.
    const Vector2& pressPosition() const noexcept { return _pressPosition; }
    void SetPressPosition(const Vector2& value) { _pressPosition = value; }
    InputButton button() const noexcept { return _button; }
    void SetButton(InputButton value) { _button = value; }

    // A drag has begun for the current press.
    bool dragging() const noexcept { return _dragging; }
    void SetDragging(bool value) { _dragging = value; }
    // A release now would click the pressed object.
    bool eligibleForClick() const noexcept { return _eligibleForClick; }
    void SetEligibleForClick(bool value) { _eligibleForClick = value; }
    // Whether a drag waits for the drag threshold (a handler may clear it in OnPointerDown
    // to start dragging at the first movement).
    bool useDragThreshold() const noexcept { return _useDragThreshold; }
    void SetUseDragThreshold(bool value) { _useDragThreshold = value; }
    bool IsPointerMoving() const { return _delta != Vector2{}; }

    // The object the pointer is over (the topmost raycast target), or null.
    SceneObject* pointerEnter() const { return _pointerEnter.Get(); }
    void SetPointerEnter(SceneObject* object) { _pointerEnter = Ref<SceneObject>(object); }
    // The object that took the press (pointer-down handler, else click handler), or null.
    SceneObject* pointerPress() const { return _pointerPress.Get(); }
    void SetPointerPress(SceneObject* object) { _pointerPress = Ref<SceneObject>(object); }
    // The object hit when the press began, handler or not.
    SceneObject* rawPointerPress() const { return _rawPointerPress.Get(); }
    void SetRawPointerPress(SceneObject* object) { _rawPointerPress = Ref<SceneObject>(object); }
    // The object that receives the drag of the current press, or null.
    SceneObject* pointerDrag() const { return _pointerDrag.Get(); }
    void SetPointerDrag(SceneObject* object) { _pointerDrag = Ref<SceneObject>(object); }

    const RaycastResult& pointerCurrentRaycast() const noexcept { return _currentRaycast; }
    void SetPointerCurrentRaycast(const RaycastResult& value) { _currentRaycast = value; }
    const RaycastResult& pointerPressRaycast() const noexcept { return _pressRaycast; }
    void SetPointerPressRaycast(const RaycastResult& value) { _pressRaycast = value; }

    // The objects the pointer is in, from the entered object up its parents.
    std::vector<Ref<SceneObject>>& hovered() noexcept { return _hovered; }
    const std::vector<Ref<SceneObject>>& hovered() const noexcept { return _hovered; }

    // Clicks of the current press sequence (1 for a single click).
    int clickCount() const noexcept { return _clickCount; }
    void SetClickCount(int value) { _clickCount = value; }
    // Unscaled time of the last click, seconds.
    float clickTime() const noexcept { return _clickTime; }
    void SetClickTime(float value) { _clickTime = value; }

    // A handler may mark the event used; the EventSystem clears the mark before each call.
    bool used() const noexcept { return _used; }
    void Use() { _used = true; }
    void Reset() { _used = false; }

private:
    int _pointerId = 0;
    Vector2 _position;
    Vector2 _delta;
    Vector2 _pressPosition;
    InputButton _button = InputButton::Left;
    bool _dragging = false;
    bool _eligibleForClick = false;
    bool _useDragThreshold = true;
    bool _used = false;
    Ref<SceneObject> _pointerEnter;
    Ref<SceneObject> _pointerPress;
    Ref<SceneObject> _rawPointerPress;
    Ref<SceneObject> _pointerDrag;
    RaycastResult _currentRaycast;
    RaycastResult _pressRaycast;
    std::vector<Ref<SceneObject>> _hovered;
    int _clickCount = 0;
    float _clickTime = 0.0f;
};

}  // namespace Engine
