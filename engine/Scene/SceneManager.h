#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Scene/AsyncOperation.h"
#include "engine/Scene/Scene.h"

namespace Engine {

class SceneObject;

enum class LoadSceneMode {
    Single,    // unloads every loaded scene (DontDestroyOnLoad objects stay), then loads
    Additive,  // loads beside the scenes already loaded
};

// The loaded scenes of the process-wide world. Scene contents come from a pluggable
// builder (the scene file loader installs one) that fills an empty scene with objects for a
// name and throws when it cannot (unknown scene, broken file).
//
// While a scene is being built its objects are held inactive: Awake and OnEnable of the
// whole scene run after the builder returns, so they see every authored field.
class SceneManager {
public:
    using SceneBuilder = std::function<void(Scene& scene, const std::string& name)>;
    using LoadedHandler = std::function<void(Scene&, LoadSceneMode)>;
    using UnloadedHandler = std::function<void(Scene&)>;
    using ActiveChangedHandler = std::function<void(Scene* previous, Scene& next)>;

    static constexpr const char* kDontDestroyOnLoadSceneName = "DontDestroyOnLoad";

    SceneManager() = delete;

    static void SetSceneBuilder(SceneBuilder builder);
    static bool HasSceneBuilder();

    // An empty loaded scene. Throws ArgumentException when a loaded scene has the name.
    static Scene& CreateScene(const std::string& name);

    // Loads at once (unlike the asynchronous form). The new scene is built first; in Single
    // mode the previous scenes (DontDestroyOnLoad aside) are unloaded only once it is built.
    // Throws what the builder throws, after discarding the half-built scene.
    static Scene& LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads at the end of a later frame. A builder failure is logged and the operation
    // completes failed; the previous scenes are unloaded only when the load succeeds.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys the scene's objects and unloads it at the end of a later frame. The
    // operation fails (and logs) for a scene that is not loaded or is the last one loaded.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);

    // The scene new root objects go to; null when no scene is loaded.
    static Scene* GetActiveScene();
    // False (with no change) for a scene that is not loaded.
    static bool SetActiveScene(Scene& scene);
    // A loaded scene of that name (the first loaded), or the DontDestroyOnLoad scene; null otherwise.
    static Scene* GetSceneByName(const std::string& name);
    // Loaded scenes, in load order, without the DontDestroyOnLoad scene.
    static int sceneCount();
    static Scene& GetSceneAt(int index);

    // Moves a root object (and its subtree) to another loaded scene.
    // Throws ArgumentException for a child object or a scene that is not loaded.
    static void MoveGameObjectToScene(SceneObject& object, Scene& scene);
    // Moves a root object to the "DontDestroyOnLoad" scene, which Single loads keep.
    // For a child object it logs a warning and does nothing.
    static void DontDestroyOnLoad(SceneObject& object);

    // Notifications; each Add returns a handle for the matching Remove.
    static std::uint64_t AddSceneLoaded(LoadedHandler handler);
    static void RemoveSceneLoaded(std::uint64_t handle);
    static std::uint64_t AddSceneUnloaded(UnloadedHandler handler);
    static void RemoveSceneUnloaded(std::uint64_t handle);
    static std::uint64_t AddActiveSceneChanged(ActiveChangedHandler handler);
    static void RemoveActiveSceneChanged(std::uint64_t handle);
};

}  // namespace Engine
