#pragma once

namespace Engine {

class PointerEventData;

// Receives a pointer leaving its object and its children (for a touch: also its lifting).
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace Engine
