#pragma once

namespace Engine {

class PointerEventData;

// Receives each frame's movement of a dragging pointer; its object is the drag target of a press.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine
