#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Scene/AsyncOperation.h"
#include "engine/Scene/SceneManager.h"

namespace Engine {

class Component;
class Object;
class Scene;
class SceneObject;
class Collider;

// The process-wide scene graph behind SceneManager, SceneObject and the frame loop: the
// loaded scenes, the components taking part in the frame passes, pending Start calls,
// deferred destroys and scene operations. Engine-internal: game code uses SceneManager.
class SceneWorld {
public:
    enum class Pass { FixedUpdate, Update, LateUpdate };

    static SceneWorld& Instance();

    // Destroys every scene and object at once and forgets pending work and handlers
    // (the scene builder is kept).
    void Reset();

    // Frame loop steps.
    void RunPendingStarts();
    void RunPass(Pass pass);
    void RunDeferredDestroys();
    void CompleteSceneOperations();
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationFocus(bool focused);
    void BroadcastApplicationQuit();
    void ApplyFrameCount(int frameCount) { _frameCount = frameCount; }

    // Runs a hook of a component, logging what it throws.
    template <class F>
    static void Guarded(F&& call) {
        try {
            call();
        } catch (...) {
            LogException(std::current_exception());
        }
    }
    static void LogException(const std::exception_ptr& error);

    // ---- used by SceneObject / Component / Transform ----
    Scene& CreationScene();
    void AddRoot(Scene& scene, std::shared_ptr<SceneObject> object, int index = -1);
    std::shared_ptr<SceneObject> RemoveRoot(Scene& scene, SceneObject& object);
    void Register(Component& component);
    void Unregister(Component& component);
    void QueueStart(Component& component);
    void QueueDestroy(Object& object);
    // Destroy(): marks the object (an object's whole subtree) as pending and queues it.
    void DestroyLater(Object& object);
    // DestroyImmediate().
    void DestroyNow(Object& object);
    // Instantiate(): clone of an object tree, suspended until every field is copied.
    // `counterparts`, when given, receives each original object or component's clone.
    std::shared_ptr<SceneObject> CloneTree(
        const SceneObject& original,
        std::unordered_map<const Object*, std::shared_ptr<Object>>* counterparts = nullptr);
    // Ends a clone's suspension: Awake/OnEnable over its tree.
    void Activate(SceneObject& clone);
    void DestroyObjectNow(SceneObject& object);
    void DestroyComponentNow(Component& component);
    // Runs Awake/OnEnable/OnDisable over the subtree to match its current activation.
    void RefreshSubtree(SceneObject& object);
    std::uint64_t NextSequence() { return ++_sequence; }
    // Moves whenever the loaded scenes' object trees may have changed: an object made or
    // destroyed, activated or deactivated, reparented or moved among its siblings, its layer
    // set, a component added or removed, a scene loaded or unloaded. What was found by a walk
    // of the trees holds while the stamp is the one the walk began at (the objects' own
    // values, such as a component's enabled flag, are not covered: read them afresh).
    std::uint64_t hierarchyStamp() const noexcept { return _hierarchyStamp; }
    void NoteHierarchyChange() noexcept { ++_hierarchyStamp; }

    // ---- used by SceneManager ----
    void SetBuilder(SceneManager::SceneBuilder builder) { _builder = std::move(builder); }
    bool HasBuilder() const { return static_cast<bool>(_builder); }
    Scene& NewScene(const std::string& name);
    // Builds the named scene at once; throws the builder's error after discarding it.
    Scene& BuildScene(const std::string& name, LoadSceneMode mode);
    std::shared_ptr<Scene> SharedScene(const Scene& scene) const;
    void UnloadNow(Scene& scene);
    void UnloadAllForSingleLoad();
    std::shared_ptr<AsyncOperation> QueueLoad(const std::string& name, LoadSceneMode mode);
    std::shared_ptr<AsyncOperation> QueueUnload(Scene& scene);
    std::shared_ptr<AsyncOperation> FailedOperation(const std::string& message);
    Scene* active() const { return _active; }
    bool SetActive(Scene& scene);
    Scene* FindScene(const std::string& name) const;
    bool IsLoaded(const Scene& scene) const;
    const std::vector<std::shared_ptr<Scene>>& scenes() const { return _scenes; }
    Scene& DontDestroyOnLoadScene();
    Scene* dontDestroyOnLoadScene() const { return _dontDestroyOnLoad.get(); }

    template <class Handler>
    struct HandlerList {
        std::vector<std::pair<std::uint64_t, Handler>> entries;
    };
    HandlerList<SceneManager::LoadedHandler> loadedHandlers;
    HandlerList<SceneManager::UnloadedHandler> unloadedHandlers;
    HandlerList<SceneManager::ActiveChangedHandler> activeChangedHandlers;
    std::uint64_t NextHandlerHandle() { return ++_handlerHandle; }

private:
    SceneWorld() = default;

    // Calls `hook` on every active and enabled component of the loaded scenes, in pass order.
    template <class Hook>
    void Broadcast(const Hook& hook);

    struct PendingOperation {
        std::shared_ptr<AsyncOperation> operation;
        std::string name;
        std::weak_ptr<Scene> scene;  // for unloads
        std::string failure;         // completes failed with this message
        LoadSceneMode mode = LoadSceneMode::Single;
        bool isLoad = true;
        int startFrame = 0;
    };

    void RaiseLoaded(Scene& scene, LoadSceneMode mode);
    void RaiseUnloaded(Scene& scene);
    void RaiseActiveChanged(Scene* previous, Scene& next);
    void DestroyScene(Scene& scene);
    void ForgetScene(Scene& scene);
    void CallStart(Component& component);
    // Started, enabled and not being destroyed: takes part in the passes.
    static bool Runnable(const Component& component);
    struct CloneState;
    static void CollectSubtree(SceneObject& object, std::vector<std::shared_ptr<SceneObject>>& out);
    static void CopyStructure(const SceneObject& original, SceneObject& clone, CloneState& state);

    std::vector<std::shared_ptr<Scene>> _scenes;
    std::shared_ptr<Scene> _dontDestroyOnLoad;
    Scene* _active = nullptr;
    Scene* _building = nullptr;
    SceneManager::SceneBuilder _builder;
    // A started component taking part in the passes.
    struct Entry {
        std::weak_ptr<Component> component;
        Component* raw = nullptr;  // valid while `component` has not expired
        int order = 0;
        std::uint64_t sequence = 0;
    };
    // Gone, unregistered, or not using the pass of `bit`.
    static bool Dropped(const Entry& entry, std::uint8_t bit);
    // The started components, one list per pass, each sorted by (ExecutionOrder, creation):
    // what the passes walk (pools keep many components that never start). A list drops the
    // components whose hook for its pass is the base version, so a pass visits only those
    // that use it. The application's notices walk the scenes instead.
    std::array<std::vector<Entry>, 3> _running;
    // The components a pass runs, reused from pass to pass (a pass run from inside a pass
    // takes a list of its own).
    std::vector<std::shared_ptr<Component>> _passSnapshot;
    int _passDepth = 0;
    std::vector<std::weak_ptr<Component>> _pendingStarts;
    std::vector<std::weak_ptr<Object>> _pendingDestroys;
    std::vector<PendingOperation> _operations;
    std::uint64_t _sequence = 0;
    std::uint64_t _handlerHandle = 0;
    std::uint64_t _hierarchyStamp = 1;  // never 0, which a walk not yet made may keep
    int _frameCount = 0;
};

}  // namespace Engine
