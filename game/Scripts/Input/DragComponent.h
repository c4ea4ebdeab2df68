#pragma once

#include <map>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Math/Vector2.h"
#include "engine/Scene/Component.h"
#include "engine/UI/IBeginDragHandler.h"
#include "engine/UI/IDragHandler.h"
#include "engine/UI/IEndDragHandler.h"
#include "engine/UI/IPointerDownHandler.h"
#include "engine/UI/IPointerEnterHandler.h"
#include "engine/UI/IPointerExitHandler.h"
#include "engine/UI/IPointerUpHandler.h"

namespace Engine {
class PointerEventData;
class RectTransform;
}  // namespace Engine

namespace KalvoraGames::Zelvane {

class DebugDragComponent;

// The race screen's drag area: tracks the pointers over it by id. While Disabled it
// tracks nothing. Entries not refreshed by an event in a frame get a zero delta in that
// frame's Update.
class DragComponent final : public Engine::Component,
                            public Engine::IPointerDownHandler,
                            public Engine::IPointerUpHandler,
                            public Engine::IBeginDragHandler,
                            public Engine::IDragHandler,
                            public Engine::IEndDragHandler,
                            public Engine::IPointerEnterHandler,
                            public Engine::IPointerExitHandler {
public:
    enum class EState { Active = 0, Disabled = 1 };

    // One tracked pointer.
    struct DragData {
        // Screen pixels, origin bottom-left.
        Engine::Vector2 Position;
        // Movement since the pointer's previous event, pixels.
        Engine::Vector2 Delta;
        // Engine frame of the last write.
        int LastUpdatedFrameId = 0;
        int Id = 0;

        DragData() = default;
        // Position, delta and id of the event, stamped with the current frame.
        explicit DragData(const Engine::PointerEventData& eventData);

        // Position with the origin at the top left (immediate-mode drawing).
        Engine::Vector2 GUIPosition() const;
        Engine::Vector2 PrevPosition() const { return Position - Delta; }
    };

    EState State() const { return _state; }
    // Disabled forgets every tracked pointer.
    void SetState(EState state);
    // Looked up on wake; null without one.
    Engine::RectTransform* RectTransform() const { return _rectTransform; }
    int TotalDragsCount() const { return static_cast<int>(_datas.size()); }
    // A copy of the tracked pointers, by pointer id.
    std::vector<DragData> GetAllDrags() const;
    // The first of GetAllDrags without the copy (read every step); null without a drag.
    const DragData* FirstDrag() const { return _datas.empty() ? nullptr : &_datas.begin()->second; }
    // Destroys this component.
    void Dispose();

    void SetDebugComponent(DebugDragComponent* debugComponent);

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    // Devices only: inside the editor enter and exit are ignored.
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

    void Visit(Engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Store(const Engine::PointerEventData& eventData);

    std::map<int, DragData> _datas;
    Engine::Ref<DebugDragComponent> _debugComponent;
    EState _state = EState::Disabled;
    Engine::RectTransform* _rectTransform = nullptr;
};

}  // namespace KalvoraGames::Zelvane
