#pragma once

namespace Engine {

class PointerEventData;

// Receives the start of a drag: the pressed pointer has moved the drag threshold.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine
