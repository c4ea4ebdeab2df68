#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;
class SceneWorld;

// A loaded scene: a name and its root objects in order. Scenes are made and owned by
// SceneManager; other code refers to them by pointer or reference, valid until unloaded.
class Scene {
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    Scene(Passkey, std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const noexcept { return _name; }
    // False while the scene is being built and after it was unloaded.
    bool isLoaded() const noexcept { return _isLoaded; }
    // A number unique to this scene for the process's lifetime.
    std::int64_t handle() const noexcept { return _handle; }

    int rootCount() const noexcept { return static_cast<int>(_roots.size()); }
    std::vector<std::shared_ptr<SceneObject>> GetRootGameObjects() const { return _roots; }

private:
    friend class SceneWorld;
    friend class SceneObject;
    friend class Transform;

    std::string _name;
    std::int64_t _handle;
    std::vector<std::shared_ptr<SceneObject>> _roots;
    bool _isLoaded = false;
    bool _unloading = false;
};

}  // namespace Engine
