/*
 * Owns the loaded scenes and drives what their objects go through: first starts, per-frame passes,
 * application notices, destruction, scene loading and cloning. Enabled components wait in
 * _pendingStarts; CallStart then files each one, sorted, in the lists that RunPass walks.
 * Destruction and scene loads can be queued, and are carried out when RunDeferredDestroys and
 * CompleteSceneOperations run. Component hooks and scene event handlers can re-enter this class
 * and change its lists, so loops that call them work on copies, and state flags are set before the
 * call they guard.
 */
#include "engine/Scene/SceneWorld.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/Core/Console.h"
#include "engine/Core/Exception.h"
#include "engine/Core/TypeName.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/ComponentCloner.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"

namespace Engine {
namespace {

// Calls the handlers one by one, each in its own Guarded call. Arguments are passed by reference,
// so handlers receive the caller's own Scene and not a copy of it.
template <class List, class... Args>
void Raise(const List& list, Args&... args) {
    // Because the loop walks the copy, a handler added during the event first hears the next one,
    // and a handler removed during it is still called this time.
    auto entries = list.entries;  // handlers may add or remove handlers
    for (auto& [handle, handler] : entries) {
        SceneWorld::Guarded([&] { handler(args...); });
    }
}

}  // namespace

// Every object of the subtree, parents before children.
void SceneWorld::CollectSubtree(SceneObject& object, std::vector<std::shared_ptr<SceneObject>>& out) {
    // The shared pointers collected here also keep the whole subtree alive while DestroyObjectNow
    // runs hooks and cuts the links that own it.
    out.push_back(object.SharedFromThis());
    for (const auto& child : object.transform()._children) {
        CollectSubtree(*child, out);
    }
}

SceneWorld& SceneWorld::Instance() {
    static SceneWorld world;
    return world;
}

void SceneWorld::LogException(const std::exception_ptr& error) {
    Console::Exception(error);
}

// Returns the world to its empty state. Teardown comes first because OnDisable and OnDestroy still
// run and may queue starts, destroys or operations; the queues are emptied only after that. No
// unloaded or active-changed event is raised for the scenes dropped here.
void SceneWorld::Reset() {
    NoteHierarchyChange();
    auto scenes = _scenes;
    for (const auto& scene : scenes) {
        DestroyScene(*scene);
    }
    if (_dontDestroyOnLoad) {
        DestroyScene(*_dontDestroyOnLoad);
    }
    for (const auto& scene : _scenes) {
        scene->_isLoaded = false;
    }
    _scenes.clear();
    _dontDestroyOnLoad.reset();
    _active = nullptr;
    _building = nullptr;
    for (auto& running : _running) {
        running.clear();
    }
    _pendingStarts.clear();
    _pendingDestroys.clear();
    // The list is emptied before Abandon() is called, so the loop does not walk _operations itself
    // and a call back into this class finds a usable list.
    auto operations = std::move(_operations);
    _operations.clear();
    for (auto& pending : operations) {
        pending.operation->Abandon();
    }
    loadedHandlers.entries.clear();
    unloadedHandlers.entries.clear();
    activeChangedHandlers.entries.clear();
    _frameCount = 0;
}

// ---- frame loop steps ----

void SceneWorld::RunPendingStarts() {
    // Components enabled by a Start start in this same step: nothing updates before its Start.
    while (!_pendingStarts.empty()) {
        // Locking the weak entries keeps each component of the batch alive until its Start has
        // run, even if an earlier Start destroys it; CallStart then skips it.
        std::vector<std::shared_ptr<Component>> batch;
        for (const auto& weak : _pendingStarts) {
            if (auto component = weak.lock()) {
                // Cleared before CallStart decides, so the flag does not stay set on a component
                // that is skipped because it was disabled in the meantime.
                component->_startQueued = false;
                batch.push_back(std::move(component));
            }
        }
        // Emptied before any Start runs, so whatever a Start enables lands in the next batch of
        // the outer loop and is not wiped.
        _pendingStarts.clear();
        // Stable, so components of equal execution order start in the order they were queued. With
        // orders 10, 0, 0 queued as A, B, C, the starts run B, C, A.
        std::stable_sort(batch.begin(), batch.end(), [](const auto& a, const auto& b) {
            return a->_executionOrder < b->_executionOrder;
        });
        for (const auto& component : batch) {
            CallStart(*component);
        }
    }
}

// Runs Start at most once per component, and only while its OnEnable is still in force. Components
// reach the pass lists here and nowhere else, which is why no Update can come before Start.
void SceneWorld::CallStart(Component& component) {
    if (component._started || !component._enableCalled || component._destroyPending ||
        component.IsDestroyed()) {
        return;
    }
    // Set before Start() is called, so a Start that disables and re-enables its own component
    // cannot lead to a second one.
    component._started = true;
    if (component._registered) {
        // Keeps (order, creation) sorted: a component created earlier that starts later still
        // runs before the later ones of its order.
        const auto before = [](const Entry& a, const Entry& b) {
            // Example: with entries (order 0, sequence 5), (0, 9) and (10, 3) in the list, a new
            // (0, 7) goes between the first two, although it started last.
            return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
        };
        const Entry entry{std::static_pointer_cast<Component>(component.shared_from_this()), &component,
                          component._executionOrder, component._sequence};
        // The entry goes into every pass's list whether or not the component uses that pass;
        // RunPass removes it later from the lists it does not need. Inserting during a pass is
        // fine, because RunPass calls hooks from its snapshot and not from these lists.
        for (auto& running : _running) {
            running.insert(std::upper_bound(running.begin(), running.end(), entry, before), entry);
        }
    }
    Guarded([&] { component.Start(); });
}

// The expired() test must come first: raw points to freed memory once the component is gone, and
// the short circuit keeps it from being read. A set bit in _unusedPasses means the component does
// not use that pass.
bool SceneWorld::Dropped(const Entry& entry, std::uint8_t bit) {
    return entry.component.expired() || !entry.raw->_registered || (entry.raw->_unusedPasses & bit) != 0;
}

// Tested twice per pass: when the snapshot is taken and again just before each call, since an
// earlier component may have changed the answer. A merely disabled component fails here but keeps
// its list entry, so it resumes in its old place.
bool SceneWorld::Runnable(const Component& component) {
    return component._started && component._enableCalled && !component._destroyPending &&
           !component.IsDestroyed();
}

void SceneWorld::RunPass(Pass pass) {
    const std::uint8_t bit = pass == Pass::FixedUpdate ? Component::kFixedUpdatePass
                             : pass == Pass::Update    ? Component::kUpdatePass
                                                       : Component::kLateUpdatePass;
    // A snapshot: components added during the pass run from the next one; the shared
    // pointers keep components destroyed mid-pass alive until it ends.
    std::vector<std::shared_ptr<Component>> nested;
    // The outermost pass reuses one member vector and so avoids allocating each frame. A pass
    // started from inside a hook needs its own, because the outer loop is still walking
    // _passSnapshot.
    auto& snapshot = _passDepth == 0 ? _passSnapshot : nested;
    // Entries leave the pass's list once their component is gone or does not use the pass.
    auto& running = _running[static_cast<std::size_t>(pass)];
    // Removal waits until after the walk, both to keep the iteration valid and to skip the erase
    // in the usual case where nothing was dropped. Erasing keeps the relative order, so the list
    // stays sorted for CallStart's binary search.
    bool stale = false;
    for (const auto& entry : running) {
        if (Dropped(entry, bit)) {
            stale = true;
        } else if (Runnable(*entry.raw)) {
            snapshot.push_back(entry.component.lock());
        }
    }
    if (stale) {
        std::erase_if(running, [bit](const Entry& entry) { return Dropped(entry, bit); });
    }
    ++_passDepth;
    for (const auto& component : snapshot) {
        if (!Runnable(*component)) {
            continue;  // disabled or destroyed by an earlier one
        }
        switch (pass) {
            case Pass::FixedUpdate:
                Guarded([&] { component->FixedUpdate(); });
                break;
            case Pass::Update:
                Guarded([&] { component->Update(); });
                break;
            case Pass::LateUpdate:
                Guarded([&] { component->LateUpdate(); });
                break;
        }
    }
    --_passDepth;
    // Releases the references, so components destroyed during the pass can be freed now. The
    // vector keeps its capacity for the next frame.
    snapshot.clear();
}

void SceneWorld::RunDeferredDestroys() {
    // OnDestroy handlers may destroy more: those go in this same step.
    while (!_pendingDestroys.empty()) {
        // Taking the batch out leaves _pendingDestroys free for new entries from OnDestroy, which
        // the outer loop picks up. The entries are weak: an object freed earlier, or already
        // destroyed with its parent, is skipped.
        auto batch = std::move(_pendingDestroys);
        _pendingDestroys.clear();
        for (const auto& weak : batch) {
            auto object = weak.lock();
            if (!object || object->IsDestroyed()) {
                continue;
            }
            if (auto* sceneObject = dynamic_cast<SceneObject*>(object.get())) {
                DestroyObjectNow(*sceneObject);
            } else if (auto* component = dynamic_cast<Component*>(object.get())) {
                DestroyComponentNow(*component);
            } else {
                object->MarkDestroyed();
            }
        }
    }
}

// The pass list drops components that use no per-frame pass, so the application's notices
// go through the scenes themselves (a rare walk) to reach those too.
template <class Hook>
void SceneWorld::Broadcast(const Hook& hook) {
    // Targets are gathered as shared pointers before any hook runs, so a hook may destroy objects
    // or change component lists without upsetting the walk.
    std::vector<std::shared_ptr<Component>> targets;
    for (SceneObject* object : AllSceneObjects(false)) {
        for (const auto& component : object->_components) {
            if (component->_registered) {
                targets.push_back(component);
            }
        }
    }
    // The same (execution order, sequence) order as the pass lists. Sequences come from
    // NextSequence() at registration and break ties, so a plain sort is enough.
    std::sort(targets.begin(), targets.end(), [](const auto& a, const auto& b) {
        return a->_executionOrder != b->_executionOrder ? a->_executionOrder < b->_executionOrder
                                                        : a->_sequence < b->_sequence;
    });
    for (const auto& component : targets) {
        // Checked at call time, not when gathering, so a component disabled by an earlier target's
        // hook is left out.
        if (component->isActiveAndEnabled()) {
            Guarded([&] { hook(*component); });
        }
    }
}

void SceneWorld::BroadcastApplicationPause(bool paused) {
    Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void SceneWorld::BroadcastApplicationFocus(bool focused) {
    Broadcast([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void SceneWorld::BroadcastApplicationQuit() {
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

// ---- objects and components ----

Scene& SceneWorld::CreationScene() {
    // A scene being built takes precedence over the active one, so objects made by the builder
    // land in the new scene even while the old scene is still active.
    if (_building != nullptr) {
        return *_building;
    }
    if (_active != nullptr) {
        return *_active;
    }
    return NewScene("Untitled");
}

// An index outside the current range appends. With three roots, index 1 makes the object the
// second root, while -1 or 3 puts it last.
void SceneWorld::AddRoot(Scene& scene, std::shared_ptr<SceneObject> object, int index) {
    NoteHierarchyChange();
    object->_scene = &scene;
    if (index < 0 || index >= static_cast<int>(scene._roots.size())) {
        scene._roots.push_back(std::move(object));
    } else {
        scene._roots.insert(scene._roots.begin() + index, std::move(object));
    }
}

// Hands ownership to the caller. The object must already be held by a shared_ptr, because when it
// is not a root of this scene it is returned unchanged through SharedFromThis().
std::shared_ptr<SceneObject> SceneWorld::RemoveRoot(Scene& scene, SceneObject& object) {
    auto& roots = scene._roots;
    auto it =
        std::find_if(roots.begin(), roots.end(), [&](const auto& root) { return root.get() == &object; });
    if (it == roots.end()) {
        return object.SharedFromThis();
    }
    NoteHierarchyChange();
    // Copied before the erase, since the scene's pointer may be the last owner and the object is
    // still written to on the next lines.
    auto self = *it;
    roots.erase(it);
    object._scene = nullptr;
    return self;
}

// A Transform gets a sequence number but is never marked registered, so pass lists and broadcasts
// leave it out. The execution order is read once and stored, so the sort key stays put while
// entries sit in sorted lists.
void SceneWorld::Register(Component& component) {
    component._sequence = NextSequence();
    if (dynamic_cast<Transform*>(&component) != nullptr) {
        return;
    }
    component._executionOrder = component.ExecutionOrder();
    component._registered = true;
}

void SceneWorld::Unregister(Component& component) {
    // The pass list drops unregistered entries when it next walks them: destroying a large
    // tree stays linear.
    component._registered = false;
}

void SceneWorld::QueueStart(Component& component) {
    component._startQueued = true;
    _pendingStarts.push_back(std::static_pointer_cast<Component>(component.shared_from_this()));
}

void SceneWorld::QueueDestroy(Object& object) {
    _pendingDestroys.push_back(object.shared_from_this());
}

// Brings the lifecycle of a subtree up to date, parents before children. The destroyed check is
// needed on each level, because a hook that ran higher up may have destroyed a child that is still
// in the copied list.
void SceneWorld::RefreshSubtree(SceneObject& object) {
    if (object.IsDestroyed()) {
        return;
    }
    NoteHierarchyChange();
    auto components = object._components;  // hooks may add components; those refresh themselves
    for (const auto& component : components) {
        component->RefreshLifecycle();
    }
    auto children = object.transform()._children;
    for (const auto& child : children) {
        RefreshSubtree(*child);
    }
}

// Destroys a whole subtree at once, in separate sweeps: mark, OnDisable, OnDestroy, detach, sever.
// Hooks therefore still find parents, children and components in place, and links are cut only
// after the last hook has run.
void SceneWorld::DestroyObjectNow(SceneObject& object) {
    if (object.IsDestroyed() || object._destroying) {
        return;
    }
    NoteHierarchyChange();
    std::vector<std::shared_ptr<SceneObject>> subtree;
    CollectSubtree(object, subtree);
    for (const auto& member : subtree) {
        // Marks every member before any hook runs. A hook that destroys this object or a
        // descendant again then returns at the guard above instead of running the hooks twice.
        member->_destroying = true;
        member->_destroyPending = true;
    }
    // Every OnDisable of the subtree, then every OnDestroy, parents before children.
    for (const auto& member : subtree) {
        auto components = member->_components;
        for (const auto& component : components) {
            if (component->_enableCalled) {
                // Cleared before the call so that OnDisable runs once for each OnEnable, even if
                // the hook itself leads back to this component.
                component->_enableCalled = false;
                Guarded([&] { component->OnDisable(); });
            }
        }
    }
    for (const auto& member : subtree) {
        // The component list is copied afresh, so components that an OnDisable added or removed
        // are accounted for. Those that never had Awake get no OnDestroy.
        auto components = member->_components;
        for (const auto& component : components) {
            if (component->_awoken && !component->IsDestroyed()) {
                component->_destroyPending = true;
                Guarded([&] { component->OnDestroy(); });
            }
        }
    }
    // Detach the subtree's root from its parent or scene.
    Transform& transform = object.transform();
    // A child is owned by its parent's _children and a root by its scene, so just one of the two
    // holds it. The subtree vector keeps the object alive after it is taken out.
    if (Transform* parent = transform._parent) {
        std::erase_if(parent->_children, [&](const auto& child) { return child.get() == &object; });
    } else if (object._scene != nullptr) {
        RemoveRoot(*object._scene, object);
    }
    // Sever the links so a shared_ptr kept elsewhere holds nothing but its own object.
    for (const auto& member : subtree) {
        for (const auto& component : member->_components) {
            Unregister(*component);
            component->MarkDestroyed();
        }
        member->transform()._parent = nullptr;
        member->transform()._children.clear();
        member->transform().Changed(true);
        member->_scene = nullptr;
        member->MarkDestroyed();
    }
}

// Destroys one component and leaves its object in place. OnDisable comes before OnDestroy, and
// each runs only if its counterpart, OnEnable or Awake, did.
void SceneWorld::DestroyComponentNow(Component& component) {
    if (component.IsDestroyed()) {
        return;
    }
    if (dynamic_cast<Transform*>(&component) != nullptr) {
        Console::Error("Destroy: the Transform of '" + component.name() +
                       "' cannot be destroyed on its own; destroy its object instead");
        return;
    }
    // RemoveComponent may drop the owner's reference, which can be the last one; this one keeps
    // the component valid to the end of the function.
    auto keep = std::static_pointer_cast<Component>(component.shared_from_this());
    component._destroyPending = true;
    if (component._enableCalled) {
        component._enableCalled = false;
        Guarded([&] { component.OnDisable(); });
    }
    // Asked again because OnDisable may already have destroyed the component, for instance by
    // destroying its whole object.
    if (component._awoken && !component.IsDestroyed()) {
        Guarded([&] { component.OnDestroy(); });
    }
    Unregister(component);
    component.MarkDestroyed();
    if (auto owner = component._owner.lock()) {
        owner->RemoveComponent(component);
    }
}

// ---- scenes ----

Scene& SceneWorld::NewScene(const std::string& name) {
    // Makes an empty scene that counts as loaded at once. It becomes active only if no scene is,
    // and neither the loaded nor the active-changed event is raised.
    NoteHierarchyChange();
    auto scene = std::make_shared<Scene>(Scene::Passkey{}, name);
    scene->_isLoaded = true;
    _scenes.push_back(scene);
    if (_active == nullptr) {
        _active = scene.get();
    }
    return *scene;
}

// Turns a reference into shared ownership by comparing addresses. The result is null for a scene
// that is still being built, as it is not in _scenes yet.
std::shared_ptr<Scene> SceneWorld::SharedScene(const Scene& scene) const {
    for (const auto& candidate : _scenes) {
        if (candidate.get() == &scene) {
            return candidate;
        }
    }
    if (_dontDestroyOnLoad.get() == &scene) {
        return _dontDestroyOnLoad;
    }
    return nullptr;
}

// Builds a scene, swaps it in and wakes it, in that order. Throws when no builder is installed or
// when called from within another build; exceptions from the builder are passed on after the
// partial scene is destroyed.
Scene& SceneWorld::BuildScene(const std::string& name, LoadSceneMode mode) {
    if (!_builder) {
        throw InvalidOperationException("Cannot load scene '" + name + "': no scene builder is installed");
    }
    if (_building != nullptr) {
        throw InvalidOperationException("Cannot load scene '" + name + "' while scene '" + _building->name() +
                                        "' is being built");
    }
    // Built apart and held inactive, so a failure leaves the loaded scenes as they were and
    // Awake runs only once every object and field is in place.
    auto scene = std::make_shared<Scene>(Scene::Passkey{}, name);
    _building = scene.get();
    try {
        _builder(*scene, name);
    } catch (...) {
        _building = nullptr;
        DestroyScene(*scene);
        throw;
    }
    // Cleared before the objects wake, so what an Awake creates goes to the active scene. For an
    // additive load that is normally the scene that was active before, not the new one.
    _building = nullptr;

    // The old scenes go only after the build has succeeded. Unloading them also clears _active, so
    // in Single mode the active-changed event reports a null previous scene.
    if (mode == LoadSceneMode::Single) {
        UnloadAllForSingleLoad();
    }
    NoteHierarchyChange();
    scene->_isLoaded = true;
    _scenes.push_back(scene);
    Scene* previous = _active;
    if (mode == LoadSceneMode::Single || _active == nullptr) {
        _active = scene.get();
    }
    for (const auto& root : scene->GetRootGameObjects()) {
        RefreshSubtree(*root);
    }
    // A hook run by the refresh may have chosen another active scene, so the event is raised only
    // if the new scene still holds that place. It comes before the loaded event.
    if (_active != previous && _active == scene.get()) {
        RaiseActiveChanged(previous, *scene);
    }
    RaiseLoaded(*scene, mode);
    return *scene;
}

void SceneWorld::DestroyScene(Scene& scene) {
    NoteHierarchyChange();
    scene._unloading = true;
    // A copy, because destroying a root removes it from scene._roots through RemoveRoot.
    auto roots = scene._roots;
    for (const auto& root : roots) {
        DestroyObjectNow(*root);
    }
    scene._roots.clear();
}

void SceneWorld::ForgetScene(Scene& scene) {
    NoteHierarchyChange();
    scene._isLoaded = false;
    // The scene must already be out of the list when a successor is picked. With A and B loaded
    // and B active, unloading B makes A active and raises the event; if B was the last one,
    // _active becomes null and nothing is raised.
    std::erase_if(_scenes, [&](const auto& s) { return s.get() == &scene; });
    if (_active == &scene) {
        _active = _scenes.empty() ? nullptr : _scenes.front().get();
        if (_active != nullptr) {
            RaiseActiveChanged(&scene, *_active);
        }
    }
}

void SceneWorld::UnloadNow(Scene& scene) {
    // ForgetScene drops the world's reference, yet the unloaded handlers still receive the scene,
    // so it has to be held until they return.
    auto keep = SharedScene(scene);
    DestroyScene(scene);
    ForgetScene(scene);
    RaiseUnloaded(scene);
}

void SceneWorld::UnloadAllForSingleLoad() {
    auto scenes = _scenes;
    // The active scene pointer would otherwise wander between the scenes being unloaded.
    for (const auto& scene : scenes) {
        DestroyScene(*scene);
    }
    _active = nullptr;
    for (const auto& scene : scenes) {
        ForgetScene(*scene);
        RaiseUnloaded(*scene);
    }
}

// Only records the request; the name is not checked until CompleteSceneOperations builds the scene
// in a later frame.
std::shared_ptr<AsyncOperation> SceneWorld::QueueLoad(const std::string& name, LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    _operations.push_back(PendingOperation{operation, name, {}, {}, mode, true, _frameCount});
    return operation;
}

// The pending entry does not own the scene, so it may be gone when its turn comes. The name is
// stored separately for the error message in that case.
std::shared_ptr<AsyncOperation> SceneWorld::QueueUnload(Scene& scene) {
    auto operation = std::make_shared<AsyncOperation>();
    _operations.push_back(PendingOperation{
        operation, scene.name(), SharedScene(scene), {}, LoadSceneMode::Single, false, _frameCount});
    return operation;
}

// Lets a request already known to be invalid fail the way the others do: a later frame throws the
// message, logs it and completes the operation with the error. The message must not be empty, or
// the entry would be handled as an unload.
std::shared_ptr<AsyncOperation> SceneWorld::FailedOperation(const std::string& message) {
    auto operation = std::make_shared<AsyncOperation>();
    _operations.push_back(
        PendingOperation{operation, {}, {}, message, LoadSceneMode::Single, false, _frameCount});
    return operation;
}

void SceneWorld::CompleteSceneOperations() {
    // Only operations begun before this frame: one started now completes next frame.
    std::vector<PendingOperation> due;
    std::vector<PendingOperation> later;
    // An operation queued in frame 10 stays in the later list while the count is 10 and becomes
    // due at 11. The split is finished before any work starts, so operations queued by handlers go
    // into the new _operations.
    for (auto& operation : _operations) {
        (operation.startFrame < _frameCount ? due : later).push_back(std::move(operation));
    }
    _operations = std::move(later);
    for (auto& pending : due) {
        std::shared_ptr<Scene> result;
        std::exception_ptr error;
        try {
            if (!pending.failure.empty()) {
                throw InvalidOperationException(pending.failure);
            }
            if (pending.isLoad) {
                Scene& scene = BuildScene(pending.name, pending.mode);
                result = SharedScene(scene);
            } else {
                auto scene = pending.scene.lock();
                if (!scene || !IsLoaded(*scene)) {
                    throw InvalidOperationException("Cannot unload scene '" + pending.name +
                                                    "': it is not loaded");
                }
                // Counted when the operation runs, not when it was queued. If both of two loaded
                // scenes are queued for unloading, the first goes and the second fails here.
                if (_scenes.size() == 1 && _scenes.front() == scene) {
                    throw InvalidOperationException("Cannot unload scene '" + pending.name +
                                                    "': it is the last loaded scene");
                }
                UnloadNow(*scene);
            }
        } catch (...) {
            // A failure belongs to its own operation: it is logged and handed to Complete, and the
            // loop goes on with the next one.
            error = std::current_exception();
            LogException(error);
        }
        pending.operation->Complete(std::move(result), error);
    }
}

// Returns false and changes nothing for a scene outside _scenes, which includes the
// don't-destroy-on-load scene. Choosing the scene that is already active returns true without an
// event.
bool SceneWorld::SetActive(Scene& scene) {
    if (!IsLoaded(scene)) {
        return false;
    }
    Scene* previous = _active;
    _active = &scene;
    if (previous != &scene) {
        RaiseActiveChanged(previous, scene);
    }
    return true;
}

// The first match in load order wins when names repeat. The don't-destroy-on-load scene is tried
// last, and only if it has been created.
Scene* SceneWorld::FindScene(const std::string& name) const {
    for (const auto& scene : _scenes) {
        if (scene->name() == name) {
            return scene.get();
        }
    }
    if (_dontDestroyOnLoad && name == SceneManager::kDontDestroyOnLoadSceneName) {
        return _dontDestroyOnLoad.get();
    }
    return nullptr;
}

bool SceneWorld::IsLoaded(const Scene& scene) const {
    return std::any_of(_scenes.begin(), _scenes.end(), [&](const auto& s) { return s.get() == &scene; });
}

// Created on first use and kept outside _scenes, so a Single load does not empty it and it does
// not count as a loaded scene. Reset() is what destroys it.
Scene& SceneWorld::DontDestroyOnLoadScene() {
    if (!_dontDestroyOnLoad) {
        NoteHierarchyChange();
        _dontDestroyOnLoad =
            std::make_shared<Scene>(Scene::Passkey{}, SceneManager::kDontDestroyOnLoadSceneName);
        _dontDestroyOnLoad->_isLoaded = true;
    }
    return *_dontDestroyOnLoad;
}

void SceneWorld::RaiseLoaded(Scene& scene, LoadSceneMode mode) {
    Raise(loadedHandlers, scene, mode);
}
void SceneWorld::RaiseUnloaded(Scene& scene) {
    Raise(unloadedHandlers, scene);
}
void SceneWorld::RaiseActiveChanged(Scene* previous, Scene& next) {
    Raise(activeChangedHandlers, previous, next);
}

}  // namespace Engine

namespace Engine {

// Shared by one cloning run: map leads from each original object, Transform or component to its
// copy, and pairs lists the components whose fields are still to be copied, in the order they were
// created.
struct SceneWorld::CloneState {
    std::unordered_map<const Object*, std::shared_ptr<Object>> map;
    std::vector<std::pair<Component*, Component*>> pairs;
};

// Marks at once and destroys later. The whole subtree is flagged now, so its components stop
// getting passes and starts immediately, but only the top object is queued because
// DestroyObjectNow takes the rest with it.
void SceneWorld::DestroyLater(Object& object) {
    if (object.IsDestroyed()) {
        return;
    }
    if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
        // A second request for the same object, or one for a child of an object already marked,
        // ends here and adds no further queue entry.
        if (sceneObject->_destroyPending) {
            return;
        }
        std::vector<std::shared_ptr<SceneObject>> subtree;
        CollectSubtree(*sceneObject, subtree);
        for (const auto& member : subtree) {
            member->_destroyPending = true;
            for (const auto& component : member->_components) {
                component->_destroyPending = true;
            }
        }
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        if (dynamic_cast<Transform*>(component) != nullptr) {
            Console::Error("Destroy: the Transform of '" + component->name() +
                           "' cannot be destroyed on its own; destroy its object instead");
            return;
        }
        if (component->_destroyPending) {
            return;
        }
        component->_destroyPending = true;
    }
    QueueDestroy(object);
}

void SceneWorld::DestroyNow(Object& object) {
    if (object.IsDestroyed()) {
        return;
    }
    // Destruction removes the owning references held by the scene, parent or component list; this
    // one keeps the caller's reference valid until the call returns.
    auto keep = object.shared_from_this();
    if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
        DestroyObjectNow(*sceneObject);
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        DestroyComponentNow(*component);
    } else {
        object.MarkDestroyed();
    }
}

// First phase of cloning: makes the objects and components and records who corresponds to whom,
// but copies no component fields. The caller creates the clone of the top object; the recursion
// creates those of the children.
void SceneWorld::CopyStructure(const SceneObject& original, SceneObject& clone, CloneState& state) {
    const ComponentCloner& cloner = ComponentCloner::Current();
    state.map[&original] = clone.SharedFromThis();
    state.map[&original.transform()] = clone.transform().shared_from_this();
    for (const auto& component : original.components()) {
        if (dynamic_cast<const Transform*>(component.get()) != nullptr) {
            continue;
        }
        std::shared_ptr<Component> copy = cloner.create ? cloner.create(*component) : nullptr;
        if (!copy) {
            Console::Error("Instantiate: cannot clone component " + RuntimeTypeName(*component) + " of '" +
                           original.name() + "': no cloner knows its type");
            // A component that cannot be cloned is left out and the rest goes on. It gets no map
            // entry, so references to it in the copied fields keep pointing at the original.
            continue;
        }
        // Set before attaching, so the copy already has the original's enabled state when its
        // object takes it in.
        copy->SetEnabled(component->enabled());
        Component* raw = copy.get();
        clone.AttachComponent(std::move(copy));
        state.map[component.get()] = raw->shared_from_this();
        state.pairs.emplace_back(component.get(), raw);
    }
    for (const auto& child : original.transform()._children) {
        auto childClone = SceneObject::Create(child->name(), &clone.transform());
        childClone->SetLayer(child->layer());
        childClone->SetTag(child->tag());
        childClone->_activeSelf = child->activeSelf();
        childClone->transform().SetLocalPosition(child->transform().localPosition());
        childClone->transform().SetLocalRotation(child->transform().localRotation());
        childClone->transform().SetLocalScale(child->transform().localScale());
        CopyStructure(*child, *childClone, state);
    }
}

// Returns a clone that is still suspended; Activate() must follow before its components wake. Only
// the top object's name changes, so "Enemy" becomes "Enemy(Clone)" while its children keep theirs.
// When counterparts is given, it receives the map from originals to copies.
std::shared_ptr<SceneObject> SceneWorld::CloneTree(
    const SceneObject& original, std::unordered_map<const Object*, std::shared_ptr<Object>>* counterparts) {
    if (original.IsDestroyed()) {
        throw ArgumentException("Instantiate: the original object is destroyed");
    }
    auto clone = SceneObject::Create(original.name() + "(Clone)");
    clone->_suspended = true;  // no Awake/OnEnable until every field is copied
    clone->SetLayer(original.layer());
    clone->SetTag(original.tag());
    clone->_activeSelf = original.activeSelf();
    try {
        CloneState state;
        CopyStructure(original, *clone, state);
        const ComponentCloner& cloner = ComponentCloner::Current();
        if (cloner.copy) {
            // Decides where a copied reference points. A target inside the cloned tree is replaced
            // by its copy, one outside it is kept so that original and clone share it, and null
            // stays null.
            const ComponentCloner::Remap remap = [&state](const std::shared_ptr<Object>& target) {
                if (!target) {
                    return target;
                }
                auto it = state.map.find(target.get());
                return it != state.map.end() ? it->second : target;
            };
            // Second phase, run only when the whole tree exists. A field of the first component
            // may refer to the last child, and its copy must already be in the map for remap to
            // find it.
            for (auto [from, to] : state.pairs) {
                cloner.copy(*from, *to, remap);
            }
        }
        if (counterparts != nullptr) {
            *counterparts = std::move(state.map);
        }
    } catch (...) {
        // Create() has already placed the clone in a scene, so dropping the local pointer would
        // not remove it; the half-built tree has to be destroyed explicitly.
        DestroyObjectNow(*clone);
        throw;
    }
    return clone;
}

// Ends the suspension set by CloneTree. The flag must be cleared before the refresh, which is what
// lets the finished tree run its first Awake and OnEnable.
void SceneWorld::Activate(SceneObject& clone) {
    clone._suspended = false;
    RefreshSubtree(clone);
}

}  // namespace Engine
