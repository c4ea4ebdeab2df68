/*
 * Builds scene objects and manages their components, activity and place in the hierarchy. Create
 * gives an object its Transform and puts it under a parent or among a scene's roots; later
 * components pass the checks in AddComponent, then AttachComponent links, registers and refreshes
 * them. Activity and scene are worked out on request by walking up the parents, so a change higher
 * up needs no copying into children. Trigger events go to a snapshot of the component list, which
 * lets handlers add or remove components during delivery.
 */
#include "engine/Scene/SceneObject.h"

#include <deque>
#include <string>
#include <vector>

#include "engine/Core/Exception.h"
#include "engine/Scene/LayerMask.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneWorld.h"
#include "engine/Scene/Transform.h"

namespace Engine {

std::shared_ptr<SceneObject> SceneObject::Create(std::string name, Transform* parent) {
    // An unattached Transform has no live object behind it, so it cannot take children.
    if (parent != nullptr && (parent->IsDestroyed() || !parent->isAttached())) {
        throw ArgumentException("SceneObject::Create: the parent of '" + name + "' is destroyed");
    }
    auto object = std::make_shared<SceneObject>(Passkey{}, std::move(name));
    auto transform = std::make_shared<Transform>();
    transform->AttachTo(object, transform.get());
    transform->SetName(object->name());
    transform->_sequence = SceneWorld::Instance().NextSequence();
    // _components owns the Transform and this is a plain pointer to it. It must be set before the
    // object is placed, because parentObject uses it without a null test.
    object->_transform = transform.get();
    // Skips AttachComponent, so the Transform is neither registered nor refreshed here.
    object->AppendComponent(std::move(transform));
    if (parent != nullptr) {
        SceneWorld::Instance().NoteHierarchyChange();
        // The parent's list owns the child, while the child points back with a plain pointer, so
        // the two do not keep each other alive.
        parent->_children.push_back(object);
        object->_transform->_parent = parent;
    } else {
        SceneWorld& world = SceneWorld::Instance();
        world.AddRoot(world.CreationScene(), object);
    }
    return object;
}

SceneObject::SceneObject(Passkey, std::string name) : Object(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetName(std::string name) {
    // Components carry a copy of the object's name. The qualified call changes just that copy, and
    // the move waits until after the loop because every component needs the string.
    for (const auto& component : _components) {
        component->Object::SetName(name);
    }
    Object::SetName(std::move(name));
}

void SceneObject::SetLayer(int layer) {
    if (!LayerMask::IsValidLayer(layer)) {
        throw ArgumentException("SetLayer: layer " + std::to_string(layer) + " of '" + name() +
                                "' is outside 0..31");
    }
    if (_layer != layer) {
        _layer = layer;
        SceneWorld::Instance().NoteHierarchyChange();
    }
}

// An object is active only if it and all its ancestors are: a child with _activeSelf true under an
// inactive parent gives false.
bool SceneObject::activeInHierarchy() const {
    if (!_activeSelf || _suspended || IsDestroyed()) {
        return false;
    }
    if (const SceneObject* parent = parentObject()) {
        return parent->activeInHierarchy();
    }
    // Only a root gets this far. A scene still being built is not loaded, which holds its objects
    // inactive until it is finished.
    return _scene != nullptr && _scene->isLoaded();
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active || IsDestroyed()) {
        return;
    }
    // Children keep their own _activeSelf, so a child switched off by itself stays off when this
    // object is switched on again.
    _activeSelf = active;
    SceneWorld::Instance().RefreshSubtree(*this);
}

Scene* SceneObject::scene() const {
    const SceneObject* object = this;
    // Only the root's _scene is read, so moving a root to another scene moves its subtree with it.
    while (const SceneObject* parent = object->parentObject()) {
        object = parent;
    }
    return object->_scene;
}

SceneObject* SceneObject::parentObject() const {
    Transform* parent = _transform->parent();
    return parent != nullptr ? &parent->sceneObject() : nullptr;
}

Component* SceneObject::AddComponent(std::shared_ptr<Component> component) {
    if (!component) {
        throw ArgumentException("AddComponent: null component for '" + name() + "'");
    }
    if (dynamic_cast<Transform*>(component.get()) != nullptr) {
        throw ArgumentException("AddComponent: '" + name() + "' already has a Transform");
    }
    // A component attached elsewhere would sit in two lists while its _owner names just one
    // object.
    if (component->isAttached() || component->IsDestroyed()) {
        throw ArgumentException("AddComponent: the component is already attached or destroyed");
    }
    Component* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
}

void SceneObject::AttachComponent(std::shared_ptr<Component> component) {
    if (IsDestroyed()) {
        throw InvalidOperationException("AddComponent: '" + name() + "' is destroyed");
    }
    // Linking comes first because RefreshLifecycle does nothing for a component without an owner.
    component->AttachTo(std::static_pointer_cast<SceneObject>(shared_from_this()), _transform);
    component->Object::SetName(name());
    Component& added = *component;
    AppendComponent(std::move(component));
    // Registration precedes the refresh, since RefreshLifecycle queues Start only for a registered
    // component.
    SceneWorld::Instance().Register(added);
    // A component added to an object already due for destruction takes the same mark, so trigger
    // delivery skips it too.
    if (_destroyPending) {
        added._destroyPending = true;
    }
    added.RefreshLifecycle();
}

void SceneObject::AppendComponent(std::shared_ptr<Component> component) {
    _components.push_back(std::move(component));
    // Dropped on every change to the component list, here and in RemoveComponent, so nothing found
    // in the old list is reused.
    _lookups.clear();
    SceneWorld::Instance().NoteHierarchyChange();
}

void SceneObject::RemoveComponent(const Component& component) {
    // This may release the last owner, so the reference must not be used after this line.
    std::erase_if(_components, [&](const auto& c) { return c.get() == &component; });
    _lookups.clear();
    SceneWorld::Instance().NoteHierarchyChange();
}

// False means the visitor asked to stop, and each level passes it up. A skipped inactive subtree
// returns true so that its siblings are still visited. The visitor must not add or remove
// children, because the lists are walked in place.
bool SceneObject::VisitSubtreeErased(bool includeInactive,
                                     const std::function<bool(const SceneObject&)>& visit) const {
    if (!includeInactive && !activeInHierarchy()) {
        return true;
    }
    if (!visit(*this)) {
        return false;
    }
    for (const auto& child : _transform->_children) {
        if (!child->VisitSubtreeErased(includeInactive, visit)) {
            return false;
        }
    }
    return true;
}

SceneObject* SceneObject::Find(const std::string& name) {
    SceneWorld& world = SceneWorld::Instance();
    SceneObject* found = nullptr;
    auto search = [&](const Scene& scene) {
        for (const auto& root : scene.GetRootGameObjects()) {
            // Passing false leaves out inactive objects. The visitor returns false once it has a
            // match: searching for B under a root with children B and C never reaches C.
            root->VisitSubtree(false, [&](const SceneObject& object) {
                if (object.name() == name) {
                    found = const_cast<SceneObject*>(&object);
                }
                return found == nullptr;
            });
            if (found != nullptr) {
                return;
            }
        }
    };
    for (const auto& scene : world.scenes()) {
        search(*scene);
        if (found != nullptr) {
            return found;
        }
    }
    // Searched last, so an object of the same name in a loaded scene wins.
    if (Scene* keep = world.dontDestroyOnLoadScene()) {
        search(*keep);
    }
    return found;
}

namespace {
// Snapshot buffers of trigger delivery, reused so a steady frame allocates nothing; one per
// nesting level, since a handler may deliver to another object (a deque keeps the outer
// levels' buffers in place while an inner level is added). Main thread only.
std::deque<std::vector<std::shared_ptr<Component>>>& DeliveryBuffers() {
    static std::deque<std::vector<std::shared_ptr<Component>>> buffers;
    return buffers;
}
std::size_t gDeliveryDepth = 0;

// Delivers to the components attached when delivery began; the snapshot keeps each alive
// through its call even if a handler removes it, and components added meanwhile wait.
template <class Send>
void SendToAwoken(SceneObject& object, Send send) {
    if (!object.activeInHierarchy()) {
        return;
    }
    auto& buffers = DeliveryBuffers();
    // Depth rises one level at a time, so one new buffer is enough: the first delivery adds buffer
    // 0, one nested inside it runs at depth 1 and adds buffer 1, and later deliveries reuse both.
    if (buffers.size() <= gDeliveryDepth) {
        buffers.emplace_back();
    }
    auto& snapshot = buffers[gDeliveryDepth];
    snapshot.assign(object.components().begin(), object.components().end());
    // Restores the depth even when a send throws. The snapshot is cleared before the depth drops
    // because releasing the last reference can run a destructor, and a delivery started there must
    // not pick the buffer being cleared.
    struct Level {
        std::vector<std::shared_ptr<Component>>& snapshot;
        explicit Level(std::vector<std::shared_ptr<Component>>& s) : snapshot(s) { ++gDeliveryDepth; }
        ~Level() {
            snapshot.clear();
            --gDeliveryDepth;
        }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;
    } level(snapshot);
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        send(*snapshot[i]);
    }
}
}  // namespace

void SceneObject::SendTriggerEnter(Collider& other) {
    SendToAwoken(*this, [&](Component& component) {
        // Tested at each call rather than when the snapshot is taken, since an earlier handler may
        // have destroyed this component. _enabled is not tested, so a disabled component that is
        // awake still gets the event.
        if (component._awoken && !component.IsDestroyed() && !component._destroyPending) {
            SceneWorld::Guarded([&] { component.OnTriggerEnter(other); });
        }
    });
}

// Follows the same rules as SendTriggerEnter, so an object that is no longer active in the
// hierarchy gets no exit event from this call.
void SceneObject::SendTriggerExit(Collider& other) {
    SendToAwoken(*this, [&](Component& component) {
        if (component._awoken && !component.IsDestroyed() && !component._destroyPending) {
            SceneWorld::Guarded([&] { component.OnTriggerExit(other); });
        }
    });
}

}  // namespace Engine
