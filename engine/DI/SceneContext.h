#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/DI/Container.h"
#include "engine/DI/Installer.h"
#include "engine/Scene/Component.h"

namespace Engine {
class Scene;
}

namespace Engine::DI {

// The component that gives its scene a container scope, a child of the application scope
// (ProjectContext). Running it creates the container, runs the installers added with
// AddInstaller (in adding order), then the MonoInstaller components of its object and its
// children (in hierarchy order), then makes the eager bindings.
//
// It runs once: in its Awake, or earlier, when something of the scene asks for the
// scene's container first (ForScene, container()); so the scene's bindings are in place
// before anything resolves from them, whatever order the scene's objects wake in.
//
// The container lives as long as the scene: it is disposed when the scene is unloaded
// (after every component of the scene got OnDestroy, so installers can still use it in
// their teardown), or when the context component itself goes away.
class SceneContext : public Component {
public:
    // Runs before the other components of the scene in every hook pass.
    static constexpr int kExecutionOrder = std::numeric_limits<int>::min() / 2;

    SceneContext() = default;
    ~SceneContext() override;

    int ExecutionOrder() const override { return kExecutionOrder; }

    // An installer to run with the scene's MonoInstallers (before them). Throws
    // InvalidOperationException once the context has run.
    void AddInstaller(std::shared_ptr<Installer> installer);

    // Creates the scene's container and installs its bindings; nothing after the first call.
    void Run();
    bool hasRun() const noexcept { return _hasRun; }

    // The scene's container (the context runs first when it has not yet); null once the
    // context is destroyed.
    std::shared_ptr<Container> container();

    // The context of the scene (running it when it has not run yet), or null when the scene
    // has none. Lets components and factories of a scene find their scope.
    static SceneContext* ForScene(const Scene& scene);

protected:
    void Awake() override;
    void OnDestroy() override;

    // The run step: derived contexts may do their own work first and then call this.
    virtual void RunInternal();

private:
    void DisposeContainer();

    std::vector<std::shared_ptr<Installer>> _installers;
    std::shared_ptr<Container> _container;
    const Scene* _scene = nullptr;
    std::uint64_t _unloadedHandler = 0;
    bool _hasRun = false;
    bool _running = false;
    bool _destroyed = false;
};

}  // namespace Engine::DI
