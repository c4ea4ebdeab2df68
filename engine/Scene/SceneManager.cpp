/*
 * Gives static access to the one SceneWorld, which holds the scenes, the handler lists and the
 * queued operations; nothing is stored here. Most functions check their arguments and pass the
 * work on. CreateScene and GetSceneAt throw on bad arguments, while the unload calls hand back a
 * failed operation that the caller can poll or await.
 */
#include "engine/Scene/SceneManager.h"

#include <string>
#include <utility>

#include "engine/Core/Console.h"
#include "engine/Core/Exception.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/SceneWorld.h"
#include "engine/Scene/Transform.h"

namespace Engine {
namespace {

SceneWorld& World() {
    return SceneWorld::Instance();
}

// The three handler lists draw their handles from the same source in the world, and each entry
// keeps its handle beside the handler for removal.
template <class List, class Handler>
std::uint64_t AddTo(List& list, Handler handler) {
    const std::uint64_t handle = World().NextHandlerHandle();
    list.entries.emplace_back(handle, std::move(handler));
    return handle;
}

// A handle that is unknown or already removed matches no entry, so the call changes nothing.
template <class List>
void RemoveFrom(List& list, std::uint64_t handle) {
    std::erase_if(list.entries, [&](const auto& entry) { return entry.first == handle; });
}

}  // namespace

void SceneManager::SetSceneBuilder(SceneBuilder builder) {
    World().SetBuilder(std::move(builder));
}

bool SceneManager::HasSceneBuilder() {
    return World().HasBuilder();
}

Scene& SceneManager::CreateScene(const std::string& name) {
    if (name.empty()) {
        throw ArgumentException("CreateScene: the scene name is empty");
    }
    if (World().FindScene(name) != nullptr) {
        throw ArgumentException("CreateScene: a scene named '" + name + "' is already loaded");
    }
    return World().NewScene(name);
}

Scene& SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    return World().BuildScene(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return World().QueueLoad(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    Scene* scene = World().FindScene(name);
    // Both tests are needed: FindScene may return a scene that IsLoaded does not accept.
    if (scene == nullptr || !World().IsLoaded(*scene)) {
        return World().FailedOperation("Cannot unload scene '" + name + "': it is not loaded");
    }
    return World().QueueUnload(*scene);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    if (!World().IsLoaded(scene)) {
        return World().FailedOperation("Cannot unload scene '" + scene.name() + "': it is not loaded");
    }
    return World().QueueUnload(scene);
}

Scene* SceneManager::GetActiveScene() {
    return World().active();
}

bool SceneManager::SetActiveScene(Scene& scene) {
    return World().SetActive(scene);
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    return World().FindScene(name);
}

int SceneManager::sceneCount() {
    return static_cast<int>(World().scenes().size());
}

Scene& SceneManager::GetSceneAt(int index) {
    const auto& scenes = World().scenes();
    // With two scenes loaded, 0 and 1 pass while -1 and 2 throw. Ruling out negatives here also
    // makes the cast to size_t below valid.
    if (index < 0 || index >= static_cast<int>(scenes.size())) {
        throw ArgumentException("GetSceneAt: index " + std::to_string(index) + " is out of range (" +
                                std::to_string(scenes.size()) + " scenes loaded)");
    }
    return *scenes[static_cast<std::size_t>(index)];
}

void SceneManager::MoveGameObjectToScene(SceneObject& object, Scene& scene) {
    if (object.IsDestroyed()) {
        throw ArgumentException("MoveGameObjectToScene: the object is destroyed");
    }
    // Only roots sit in a scene's list; a child belongs to whatever scene its topmost parent is
    // in, so it cannot move alone.
    if (object.transform().parent() != nullptr) {
        throw ArgumentException("MoveGameObjectToScene: '" + object.name() + "' is not a root object");
    }
    // The DontDestroyOnLoad scene is not counted among the loaded ones, so it is let through by
    // identity.
    if (!World().IsLoaded(scene) && &scene != World().dontDestroyOnLoadScene()) {
        throw ArgumentException("MoveGameObjectToScene: scene '" + scene.name() + "' is not loaded");
    }
    Scene* from = object.scene();
    // Returning early keeps the object's place in the root order.
    if (from == &scene) {
        return;
    }
    // RemoveRoot hands over the owning pointer, so the object stays alive between leaving one list
    // and joining the other. An object in no scene supplies its own.
    auto self = from != nullptr ? World().RemoveRoot(*from, object) : object.SharedFromThis();
    World().AddRoot(scene, std::move(self));
    // Activity depends on the root's scene being loaded, so a move out of a scene that is not
    // loaded can wake the whole subtree.
    World().RefreshSubtree(object);
}

void SceneManager::DontDestroyOnLoad(SceneObject& object) {
    if (object.IsDestroyed()) {
        return;
    }
    // Unlike MoveGameObjectToScene, which throws for a child, this leaves the object where it is.
    if (object.transform().parent() != nullptr) {
        Console::Warning("DontDestroyOnLoad only works for root objects: '" + object.name() +
                         "' has a parent");
        return;
    }
    // This accessor returns a reference, whereas dontDestroyOnLoadScene may return null. Repeating
    // the call for an object already there ends at the same-scene test.
    MoveGameObjectToScene(object, World().DontDestroyOnLoadScene());
}

// The handle works only with RemoveSceneLoaded, since each Remove function searches its own list.
std::uint64_t SceneManager::AddSceneLoaded(LoadedHandler handler) {
    return AddTo(World().loadedHandlers, std::move(handler));
}
void SceneManager::RemoveSceneLoaded(std::uint64_t handle) {
    RemoveFrom(World().loadedHandlers, handle);
}
std::uint64_t SceneManager::AddSceneUnloaded(UnloadedHandler handler) {
    return AddTo(World().unloadedHandlers, std::move(handler));
}
void SceneManager::RemoveSceneUnloaded(std::uint64_t handle) {
    RemoveFrom(World().unloadedHandlers, handle);
}
std::uint64_t SceneManager::AddActiveSceneChanged(ActiveChangedHandler handler) {
    return AddTo(World().activeChangedHandlers, std::move(handler));
}
void SceneManager::RemoveActiveSceneChanged(std::uint64_t handle) {
    RemoveFrom(World().activeChangedHandlers, handle);
}

}  // namespace Engine
