#include "engine/UI/EventSystem.h"

#include <algorithm>
#include <array>
#include <exception>
#include <type_traits>
#include <typeinfo>

#include "engine/Core/Console.h"
#include "engine/Input/Input.h"
#include "engine/Loop/Time.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/SceneWorld.h"
#include "engine/Scene/Transform.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/IBeginDragHandler.h"
#include "engine/UI/IDragHandler.h"
#include "engine/UI/IEndDragHandler.h"
#include "engine/UI/IPointerClickHandler.h"
#include "engine/UI/IPointerDownHandler.h"
#include "engine/UI/IPointerEnterHandler.h"
#include "engine/UI/IPointerExitHandler.h"
#include "engine/UI/IPointerUpHandler.h"
#include "engine/UI/RaycastTarget.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollRect.h"

namespace Engine {
namespace {

std::vector<EventSystem*>& EnabledSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// Whether components of the given dynamic type implement Handler, learned once per type:
// the handlers of a held pointer are looked for every frame, and a cast through the deep
// component hierarchies costs hundreds of instructions.
template <class Handler>
bool Implements(const Component& component) {
    struct Known {
        const std::type_info* type;
        bool implements;
    };
    static std::vector<Known> known;
    const std::type_info* type = &typeid(component);
    for (const Known& entry : known) {
        if (entry.type == type) {
            return entry.implements;
        }
    }
    const bool implements = dynamic_cast<const Handler*>(&component) != nullptr;
    known.push_back(Known{type, implements});
    return implements;
}

template <class Handler>
bool IsLiveHandler(const std::shared_ptr<Component>& component) {
    return component != nullptr && Implements<Handler>(*component) && component->isActiveAndEnabled();
}

// The handlers of an object as they stood when its event began, in component order: most
// objects have one or two, kept in place; more go to the heap. Each is kept with its
// handler interface, valid while the component lives.
template <class Handler>
class HandlerSnapshot {
public:
    struct Entry {
        Ref<Component> component;
        Handler* handler = nullptr;
    };
    void Add(const std::shared_ptr<Component>& component, Handler* handler) {
        if (_count < kInline) {
            _inline[_count++] = Entry{Ref<Component>(component), handler};
        } else {
            _more.push_back(Entry{Ref<Component>(component), handler});
        }
    }
    template <class F>
    void ForEach(F&& call) const {
        for (std::size_t i = 0; i < _count; ++i) {
            call(_inline[i]);
        }
        for (const Entry& entry : _more) {
            call(entry);
        }
    }

private:
    static constexpr std::size_t kInline = 4;
    std::array<Entry, kInline> _inline;
    std::size_t _count = 0;
    std::vector<Entry> _more;
};

template <class Handler>
bool HasHandler(const SceneObject& object) {
    if (object.GetComponent<Handler>() == nullptr) {
        return false;
    }
    const auto& components = object.components();
    return std::any_of(components.begin(), components.end(), IsLiveHandler<Handler>);
}

// Calls the handler on every active and enabled component of the object that has it.
// Components destroyed or disabled by an earlier call of the same event are skipped.
template <class Handler>
void Execute(SceneObject* object, PointerEventData& data, void (Handler::*method)(PointerEventData&)) {
    // Without a live handler the snapshot stays empty: no separate test for one first.
    Handler* const first = object == nullptr ? nullptr : object->GetComponent<Handler>();
    if (first == nullptr) {
        return;
    }
    HandlerSnapshot<Handler> handlers;
    bool firstSeen = false;
    for (const auto& component : object->components()) {
        if (component == nullptr || !Implements<Handler>(*component)) {
            continue;
        }
        // The object's first handler is the one GetComponent remembers: no cast for it.
        Handler* handler = firstSeen ? dynamic_cast<Handler*>(component.get()) : first;
        firstSeen = true;
        if (component->isActiveAndEnabled()) {
            handlers.Add(component, handler);
        }
    }
    handlers.ForEach([&](const typename HandlerSnapshot<Handler>::Entry& entry) {
        Component* component = entry.component.Get();
        if (component == nullptr || !component->isActiveAndEnabled()) {
            return;
        }
        data.Reset();
        try {
            (entry.handler->*method)(data);
        } catch (...) {
            Console::Exception(std::current_exception());
        }
    });
}

// The nearest object from `start` up the parent chain with a handler, or null.
template <class Handler>
SceneObject* GetEventHandler(SceneObject* start) {
    for (SceneObject* object = start; object != nullptr; object = object->parentObject()) {
        if (HasHandler<Handler>(*object)) {
            return object;
        }
    }
    return nullptr;
}

// Sends the event to the nearest handler up the chain; returns that object (or null).
template <class Handler>
Ref<SceneObject> ExecuteHierarchy(SceneObject* start, PointerEventData& data,
                                  void (Handler::*method)(PointerEventData&)) {
    SceneObject* handler = GetEventHandler<Handler>(start);
    Ref<SceneObject> result(handler);
    Execute<Handler>(handler, data, method);
    return result;
}

// Objects from `start` up its parents (exclusive of `stop`), as weak handles, so callbacks
// that destroy some of them leave the rest reachable.
std::vector<Ref<SceneObject>> ChainUpTo(SceneObject* start, SceneObject* stop) {
    std::vector<Ref<SceneObject>> chain;
    for (SceneObject* object = start; object != nullptr && object != stop; object = object->parentObject()) {
        chain.emplace_back(object);
    }
    return chain;
}

bool IsSelfOrAncestor(const SceneObject* candidate, const SceneObject* object) {
    for (const SceneObject* o = object; o != nullptr; o = o->parentObject()) {
        if (o == candidate) {
            return true;
        }
    }
    return false;
}

// The chain reaches an object only through parents whose groups block raycasts, so the
// object's own groups decide.
bool GroupsBlockRaycasts(const SceneObject& object) {
    if (object.GetComponent<CanvasGroup>() == nullptr) {
        return true;
    }
    // CanvasGroup is final: a type comparison finds its instances at a fraction of a cast.
    static_assert(std::is_final_v<CanvasGroup>);
    for (const auto& component : object.components()) {
        if (component == nullptr || typeid(*component) != typeid(CanvasGroup)) {
            continue;
        }
        const auto& group = static_cast<const CanvasGroup&>(*component);
        if (group.enabled() && !group.blocksRaycasts()) {
            return false;
        }
    }
    return true;
}

// The way from a scene's root down to a hit object: whether the pointer gets there (active
// objects, enabled canvases, groups that block raycasts, inside the viewport of a scroll
// view above) and the sorting order of the canvas the object draws with.
struct RaycastChain {
    Vector2 point;
    bool reached = true;
    bool underCanvas = false;
    int sortingOrder = 0;
    // The viewport object of the nearest scroll view above, still to come.
    const SceneObject* viewport = nullptr;

    void Follow(const SceneObject& object) {
        if (const SceneObject* parent = object.parentObject()) {
            Follow(*parent);
        }
        if (reached) {
            reached = Enter(object);
        }
    }

    bool Enter(const SceneObject& object) {
        if (!object.activeSelf()) {
            return false;
        }
        if (const Canvas* canvas = object.GetComponent<Canvas>()) {
            if (!canvas->enabled()) {
                return false;
            }
            if (!underCanvas || canvas->overrideSorting()) {
                sortingOrder = canvas->sortingOrder();
            }
            underCanvas = true;
        }
        if (!GroupsBlockRaycasts(object)) {
            return false;  // nothing below a group that lets pointers through is hit
        }
        if (const ScrollRect* scroll = object.GetComponent<ScrollRect>();
            scroll != nullptr && scroll->enabled() && scroll->viewport() != nullptr) {
            viewport = &scroll->viewport()->sceneObject();
        }
        // A scroll view's viewport clips what lies under it.
        return &object != viewport || viewport->GetComponent<RectTransform>()->WorldRect().Contains(point);
    }
};

// Scenes are drawn in load order, the DontDestroyOnLoad scene last; -1 for an object of
// no scene that is drawn.
int SceneRank(const SceneObject& object) {
    const Scene* scene = object.scene();
    if (scene == nullptr) {
        return -1;
    }
    const int count = SceneManager::sceneCount();
    for (int i = 0; i < count; ++i) {
        if (&SceneManager::GetSceneAt(i) == scene) {
            return i;
        }
    }
    return scene == SceneWorld::Instance().dontDestroyOnLoadScene() ? count : -1;
}

int HierarchyDepth(const SceneObject& object) {
    int depth = 0;
    for (const SceneObject* o = object.parentObject(); o != nullptr; o = o->parentObject()) {
        ++depth;
    }
    return depth;
}

struct Hit {
    RaycastResult result;
    const SceneObject* object = nullptr;
    int sceneRank = 0;
};

// Whether `a` is drawn after `b` (two different objects): a later scene, else later in
// the depth-first walk of the scene, where children come after their parent and later
// siblings after earlier ones.
bool DrawnAfter(const Hit& a, const Hit& b) {
    if (a.sceneRank != b.sceneRank) {
        return a.sceneRank > b.sceneRank;
    }
    const SceneObject* x = a.object;
    const SceneObject* y = b.object;
    int dx = HierarchyDepth(*x);
    int dy = HierarchyDepth(*y);
    for (; dx > dy; --dx) {
        x = x->parentObject();
    }
    if (x == b.object) {
        return true;  // a lies under b
    }
    for (; dy > dx; --dy) {
        y = y->parentObject();
    }
    if (y == a.object) {
        return false;  // b lies under a
    }
    while (x->parentObject() != y->parentObject()) {
        x = x->parentObject();
        y = y->parentObject();
    }
    return x->transform().GetSiblingIndex() > y->transform().GetSiblingIndex();
}

// Every hit object once, topmost first, in `hits` (a buffer kept from raycast to raycast).
void CollectHits(const Vector2& point, std::vector<Hit>& hits) {
    hits.clear();
    for (const RaycastTarget* target : RaycastTarget::EnabledTargets()) {
        if (target->IsDestroyed() || !target->isAttached() || !target->enabled() ||
            !target->raycastTarget() || !target->Raycast(point)) {
            continue;
        }
        SceneObject& object = target->sceneObject();
        const bool known =
            std::any_of(hits.begin(), hits.end(), [&](const Hit& hit) { return hit.object == &object; });
        if (known) {
            continue;  // one hit per object, whichever of its targets is hit
        }
        const int sceneRank = SceneRank(object);
        RaycastChain chain;
        chain.point = point;
        chain.Follow(object);
        if (sceneRank < 0 || !chain.reached || !chain.underCanvas) {
            continue;
        }
        Hit hit;
        hit.result.gameObject = Ref<SceneObject>(&object);
        hit.result.screenPosition = point;
        hit.result.sortingOrder = chain.sortingOrder;
        hit.object = &object;
        hit.sceneRank = sceneRank;
        hits.push_back(std::move(hit));
    }
    // Draw order first (its rank is the depth), then the topmost first: higher sorting
    // orders, within one the later drawn.
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return DrawnAfter(b, a); });
    for (std::size_t i = 0; i < hits.size(); ++i) {
        hits[i].result.depth = static_cast<int>(i) + 1;
    }
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.result.sortingOrder != b.result.sortingOrder) {
            return a.result.sortingOrder > b.result.sortingOrder;
        }
        return a.result.depth > b.result.depth;
    });
    for (std::size_t i = 0; i < hits.size(); ++i) {
        hits[i].result.index = static_cast<int>(i);
    }
}

// The raycast's buffer (a raycast runs no code that raycasts).
std::vector<Hit>& HitBuffer() {
    static std::vector<Hit> hits;
    return hits;
}

}  // namespace

EventSystem::~EventSystem() {
    std::erase(EnabledSystems(), this);
}

EventSystem* EventSystem::current() {
    const auto& systems = EnabledSystems();
    return systems.empty() ? nullptr : systems.front();
}

void EventSystem::SetPixelDragThreshold(int pixels) {
    _pixelDragThreshold = std::max(0, pixels);
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPosition) {
    auto& hits = HitBuffer();
    CollectHits(screenPosition, hits);
    std::vector<RaycastResult> results;
    results.reserve(hits.size());
    for (const Hit& hit : hits) {
        results.push_back(hit.result);
    }
    hits.clear();
    return results;
}

RaycastResult EventSystem::RaycastTopmost(const Vector2& screenPosition) {
    auto& hits = HitBuffer();
    CollectHits(screenPosition, hits);
    RaycastResult topmost;
    topmost.screenPosition = screenPosition;
    if (!hits.empty()) {
        topmost = hits.front().result;
    }
    hits.clear();
    return topmost;
}

void EventSystem::OnEnable() {
    auto& systems = EnabledSystems();
    if (std::find(systems.begin(), systems.end(), this) == systems.end()) {
        systems.push_back(this);
    }
}

void EventSystem::OnDisable() {
    std::erase(EnabledSystems(), this);
    _pointers.clear();
    _mouseTracked = false;
}

void EventSystem::Update() {
    if (current() == this) {
        Process();
    }
}

void EventSystem::Process() {
    // A callback may destroy this component; keep it alive until the pass is over.
    const auto keepAlive = shared_from_this();
    // The frame's touches hold still through the frame (what the callbacks inject waits for
    // the next one); the count is read again in case a callback resets the input.
    const bool touched = Input::touchCount() > 0;
    for (int i = 0; i < Input::touchCount(); ++i) {
        ProcessTouch(Input::GetTouch(i));
    }
    const auto present = [](int id) {
        for (int i = 0; i < Input::touchCount(); ++i) {
            if (Input::GetTouch(i).fingerId == id) {
                return true;
            }
        }
        return false;
    };
    // A finger that vanished without ending (Input was reset) is released where it was.
    std::vector<int> vanished;
    for (const auto& [id, data] : _pointers) {
        if (id != PointerEventData::kMousePointerId && !present(id)) {
            vanished.push_back(id);
        }
    }
    for (int id : vanished) {
        auto it = _pointers.find(id);
        if (it != _pointers.end()) {
            it->second.SetDelta({});
            Release(it->second, true);
            _pointers.erase(id);
        }
    }
    if (!touched && Input::mousePresent()) {
        ProcessMouse();
    }
}

void EventSystem::ProcessTouch(const Touch& touch) {
    const bool began = touch.phase == TouchPhase::Began;
    const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    auto [it, inserted] = _pointers.try_emplace(touch.fingerId, touch.fingerId);
    PointerEventData& data = it->second;
    if (began && !inserted) {
        data = PointerEventData(touch.fingerId);
    }
    data.SetPosition(touch.position);
    data.SetDelta(began || inserted ? Vector2{} : touch.deltaPosition);
    data.SetButton(PointerEventData::InputButton::Left);
    data.SetPointerCurrentRaycast(RaycastTopmost(touch.position));
    // A finger first seen after it began (this system was enabled meanwhile) hovers and
    // drags nothing: it was never pressed here.
    if (began) {
        Press(data);
    }
    if (ended) {
        if (touch.phase == TouchPhase::Canceled) {
            data.SetEligibleForClick(false);  // the system took the finger away: no click
        }
        Release(data, true);
        _pointers.erase(touch.fingerId);
        return;
    }
    UpdateHover(data, data.pointerCurrentRaycast().gameObject.Get());
    Drag(data);
}

void EventSystem::ProcessMouse() {
    const Vector2 position = Input::mousePosition();
    auto [it, inserted] =
        _pointers.try_emplace(PointerEventData::kMousePointerId, PointerEventData::kMousePointerId);
    PointerEventData& data = it->second;
    data.SetDelta(_mouseTracked ? position - data.position() : Vector2{});
    _mouseTracked = true;
    data.SetPosition(position);
    data.SetButton(PointerEventData::InputButton::Left);
    data.SetPointerCurrentRaycast(RaycastTopmost(position));
    if (Input::GetMouseButtonDown(0)) {
        Press(data);
    } else if (Input::GetMouseButtonUp(0)) {
        Release(data, false);
    }
    UpdateHover(data, data.pointerCurrentRaycast().gameObject.Get());
    Drag(data);
}

void EventSystem::Press(PointerEventData& data) {
    data.SetEligibleForClick(true);
    data.SetDelta({});
    data.SetDragging(false);
    data.SetUseDragThreshold(true);
    data.SetPressPosition(data.position());
    data.SetPointerPressRaycast(data.pointerCurrentRaycast());
    const Ref<SceneObject> target = data.pointerCurrentRaycast().gameObject;

    UpdateHover(data, target.Get());
    Ref<SceneObject> pressed =
        ExecuteHierarchy<IPointerDownHandler>(target.Get(), data, &IPointerDownHandler::OnPointerDown);
    if (!pressed) {
        pressed = Ref<SceneObject>(GetEventHandler<IPointerClickHandler>(target.Get()));
    }
    data.SetClickCount(1);
    data.SetClickTime(Time::unscaledTime());
    data.SetPointerPress(pressed.Get());
    data.SetRawPointerPress(target.Get());
    data.SetPointerDrag(GetEventHandler<IDragHandler>(target.Get()));
}

void EventSystem::Release(PointerEventData& data, bool exitAfterwards) {
    const Ref<SceneObject> target = data.pointerCurrentRaycast().gameObject;
    const Ref<SceneObject> pressed(data.pointerPress());
    Execute<IPointerUpHandler>(pressed.Get(), data, &IPointerUpHandler::OnPointerUp);
    SceneObject* clickHandler = GetEventHandler<IPointerClickHandler>(target.Get());
    if (pressed && pressed.Get() == clickHandler && data.eligibleForClick()) {
        Execute<IPointerClickHandler>(pressed.Get(), data, &IPointerClickHandler::OnPointerClick);
    }
    if (data.dragging()) {
        Execute<IEndDragHandler>(data.pointerDrag(), data, &IEndDragHandler::OnEndDrag);
    }
    data.SetEligibleForClick(false);
    data.SetPointerPress(nullptr);
    data.SetRawPointerPress(nullptr);
    data.SetDragging(false);
    data.SetPointerDrag(nullptr);
    if (exitAfterwards) {
        UpdateHover(data, nullptr);
    }
}

bool EventSystem::ShouldStartDrag(const PointerEventData& data) const {
    if (!data.useDragThreshold()) {
        return true;
    }
    const Vector2 moved = data.position() - data.pressPosition();
    const float threshold = static_cast<float>(_pixelDragThreshold);
    return moved.x * moved.x + moved.y * moved.y >= threshold * threshold;
}

void EventSystem::Drag(PointerEventData& data) {
    if (!data.IsPointerMoving() || data.pointerDrag() == nullptr) {
        return;
    }
    if (!data.dragging() && ShouldStartDrag(data)) {
        Execute<IBeginDragHandler>(data.pointerDrag(), data, &IBeginDragHandler::OnBeginDrag);
        data.SetDragging(true);
    }
    if (!data.dragging()) {
        return;
    }
    data.SetEligibleForClick(false);
    if (data.pointerPress() != data.pointerDrag()) {
        Execute<IPointerUpHandler>(data.pointerPress(), data, &IPointerUpHandler::OnPointerUp);
        data.SetPointerPress(nullptr);
        data.SetRawPointerPress(nullptr);
    }
    Execute<IDragHandler>(data.pointerDrag(), data, &IDragHandler::OnDrag);
}

void EventSystem::UpdateHover(PointerEventData& data, SceneObject* target) {
    const Ref<SceneObject> newTarget(target);
    if (!newTarget || data.pointerEnter() == nullptr) {
        const auto left = data.hovered();
        data.hovered().clear();
        data.SetPointerEnter(nullptr);
        for (const Ref<SceneObject>& object : left) {
            Execute<IPointerExitHandler>(object.Get(), data, &IPointerExitHandler::OnPointerExit);
        }
        if (!newTarget) {
            return;
        }
    }
    SceneObject* old = data.pointerEnter();
    if (old == newTarget.Get()) {
        return;
    }
    SceneObject* common = nullptr;
    for (SceneObject* o = old; o != nullptr; o = o->parentObject()) {
        if (IsSelfOrAncestor(o, newTarget.Get())) {
            common = o;
            break;
        }
    }
    const auto exits = ChainUpTo(old, common);
    const auto enters = ChainUpTo(newTarget.Get(), common);
    const Ref<SceneObject> commonRef(common);
    std::erase_if(data.hovered(), [&](const Ref<SceneObject>& h) {
        return !h || std::find(exits.begin(), exits.end(), h) != exits.end();
    });
    data.SetPointerEnter(newTarget.Get());
    for (const Ref<SceneObject>& object : exits) {
        Execute<IPointerExitHandler>(object.Get(), data, &IPointerExitHandler::OnPointerExit);
    }
    for (const Ref<SceneObject>& object : enters) {
        if (object) {
            data.hovered().push_back(object);
        }
        Execute<IPointerEnterHandler>(object.Get(), data, &IPointerEnterHandler::OnPointerEnter);
    }
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = GetPointerData(pointerId);
    return data != nullptr && data->pointerEnter() != nullptr;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : &it->second;
}

void EventSystem::Visit(FieldVisitor& visitor) {
    visitor("pixelDragThreshold", _pixelDragThreshold);
    _pixelDragThreshold = std::max(0, _pixelDragThreshold);
}

}  // namespace Engine

ZELVANE_REGISTER_COMPONENT(Engine::EventSystem)
