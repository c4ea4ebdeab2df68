#pragma once

namespace Engine {

class PointerEventData;

// Receives the release of a pointer that was pressed on its object, wherever it is released, or the start of
// a drag handled by another object.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace Engine
