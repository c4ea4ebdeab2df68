/*
 * Tracks the pointers on a UI area by pointer id, so that input readers can poll them between
 * events. Pointer callbacks add or refresh entries only while the state is Active, but remove them
 * in any state. Update then clears the movement of entries that had no event in the current frame.
 */
#include "game/Scripts/Input/DragComponent.h"

#include "engine/Loop/Application.h"
#include "engine/Loop/Time.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"
#include "engine/UI/PointerEventData.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Screen.h"
#include "game/Scripts/Input/DebugDragComponent.h"

namespace KalvoraGames::Zelvane {

DragComponent::DragData::DragData(const Engine::PointerEventData& eventData)
    : Position(eventData.position()),
      Delta(eventData.delta()),
      LastUpdatedFrameId(Engine::Time::frameCount()),
      Id(eventData.pointerId()) {}

// Flips y to a top-left origin: y 100 on a screen 800 high becomes 700.
Engine::Vector2 DragComponent::DragData::GUIPosition() const {
    return {Position.x, static_cast<float>(Engine::Screen::height()) - Position.y};
}

// Disabling forgets pointers that are still held. After reactivation OnDrag alone does not bring
// them back; a new press, drag start or entry is needed.
void DragComponent::SetState(EState state) {
    _state = state;
    if (_state == EState::Disabled) {
        _datas.clear();
    }
}

std::vector<DragComponent::DragData> DragComponent::GetAllDrags() const {
    std::vector<DragData> drags;
    drags.reserve(_datas.size());
    for (const auto& [id, data] : _datas) {
        drags.push_back(data);
    }
    return drags;
}

void DragComponent::Dispose() {
    Engine::Destroy(this);
}

void DragComponent::SetDebugComponent(DebugDragComponent* debugComponent) {
    _debugComponent = Engine::Ref<DebugDragComponent>(debugComponent);
}

void DragComponent::Store(const Engine::PointerEventData& eventData) {
    _datas.insert_or_assign(eventData.pointerId(), DragData(eventData));
}

void DragComponent::OnPointerDown(Engine::PointerEventData& eventData) {
    if (_state == EState::Active) {
        Store(eventData);
    }
}

void DragComponent::OnBeginDrag(Engine::PointerEventData& eventData) {
    if (_state == EState::Active) {
        Store(eventData);
    }
}

void DragComponent::OnDrag(Engine::PointerEventData& eventData) {
    // Keeps a pointer that was dropped on exit from coming back through its later drag events.
    if (_state == EState::Active && _datas.contains(eventData.pointerId())) {
        Store(eventData);
    }
}

// Release and drag end can both arrive for one pointer; erasing an absent id does nothing.
void DragComponent::OnPointerUp(Engine::PointerEventData& eventData) {
    _datas.erase(eventData.pointerId());
}

void DragComponent::OnEndDrag(Engine::PointerEventData& eventData) {
    _datas.erase(eventData.pointerId());
}

void DragComponent::OnPointerEnter(Engine::PointerEventData& eventData) {
    // In the editor entering alone starts no tracking, so a hovering mouse is not taken for a
    // touch.
    if (Engine::Application::isEditor() || _state != EState::Active) {
        return;
    }
    DragData data(eventData);
    // Movement made before the pointer came in does not count as a drag on this area.
    data.Delta = Engine::Vector2{};
    _datas.insert_or_assign(data.Id, data);
}

void DragComponent::OnPointerExit(Engine::PointerEventData& eventData) {
    if (!Engine::Application::isEditor()) {
        _datas.erase(eventData.pointerId());
    }
}

void DragComponent::Awake() {
    _rectTransform = sceneObject().GetComponent<Engine::RectTransform>();
}

void DragComponent::Update() {
    const int frame = Engine::Time::frameCount();
    for (auto& [id, data] : _datas) {
        // A pointer held still sends no drag event, so its old delta would otherwise be reported
        // again. An entry stamped in frame 10 keeps its delta through that frame's Update and
        // loses it in frame 11, unless a new event has restamped it.
        if (data.LastUpdatedFrameId < frame) {
            data.Delta = Engine::Vector2{};
            data.LastUpdatedFrameId = frame;
        }
    }
}

void DragComponent::OnDestroy() {
    if (auto* debug = _debugComponent.Get()) {
        Engine::Destroy(debug);
    }
    _datas.clear();
}

void DragComponent::Visit(Engine::FieldVisitor& v) {
    v("_debugComponent", _debugComponent);
}

}  // namespace KalvoraGames::Zelvane

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::DragComponent)
