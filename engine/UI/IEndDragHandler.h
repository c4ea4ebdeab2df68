#pragma once

namespace Engine {

class PointerEventData;

// Receives the release of a pointer that was dragging.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine
