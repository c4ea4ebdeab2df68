/*
 * Builds a container for one scene as a child of the project container and fills it from the
 * scene's installers. Awake, container() and ForScene all lead to Run, and the first of them does
 * the work. A shared list of running contexts lets ForScene find a context by its scene. OnDestroy
 * takes the context off that list, while the container waits for the scene-unloaded handler or the
 * destructor, whichever comes first.
 */
#include "engine/DI/SceneContext.h"

#include <algorithm>

#include "engine/Core/Exception.h"
#include "engine/DI/MonoInstaller.h"
#include "engine/DI/ProjectContext.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneObject.h"

namespace Engine::DI {

namespace {

// Contexts that have run and not been destroyed, in running order.
std::vector<SceneContext*>& RunningContexts() {
    static std::vector<SceneContext*> contexts;
    return contexts;
}

}  // namespace

SceneContext::~SceneContext() {
    std::erase(RunningContexts(), this);
    DisposeContainer();
}

void SceneContext::AddInstaller(std::shared_ptr<Installer> installer) {
    if (_hasRun) {
        throw InvalidOperationException("SceneContext '" + name() + "' has already installed its bindings");
    }
    _installers.push_back(std::move(installer));
}

void SceneContext::Run() {
    if (_hasRun || _destroyed) {
        return;
    }
    // Set before the work starts, so an installer that asks this context for its container passes
    // straight through Run instead of installing everything again.
    _hasRun = true;
    RunInternal();
}

void SceneContext::RunInternal() {
    _scene = isAttached() ? sceneObject().scene() : nullptr;
    _container = std::make_shared<Container>(ProjectContext::Container());
    // Listed before the installers run, so a ForScene call made by one of them finds this context
    // in its first loop.
    RunningContexts().push_back(this);
    if (_scene != nullptr) {
        const Scene* scene = _scene;
        // The handler holds a weak reference, so the subscription does not keep the context alive.
        std::weak_ptr<Object> self = weak_from_this();
        _unloadedHandler = SceneManager::AddSceneUnloaded([self, scene](Scene& unloaded) {
            auto alive = self.lock();
            if (alive != nullptr && &unloaded == scene) {
                static_cast<SceneContext&>(*alive).DisposeContainer();
            }
        });
    }
    std::vector<Installer*> installers;
    for (const auto& installer : _installers) {
        installers.push_back(installer.get());
    }
    if (isAttached()) {
        for (auto* installer : sceneObject().GetComponentsInChildren<MonoInstaller>(true)) {
            installers.push_back(installer);
        }
    }
    _container->Install([&installers](Container& container) {
        for (auto* installer : installers) {
            installer->InstallBindings(container);
        }
    });
}

std::shared_ptr<Container> SceneContext::container() {
    Run();
    return _container;
}

SceneContext* SceneContext::ForScene(const Scene& scene) {
    for (auto* context : RunningContexts()) {
        if (context->_scene == &scene && !context->_destroyed) {
            return context;
        }
    }
    // Not run yet: the scene is still waking; run its context now.
    for (const auto& root : scene.GetRootGameObjects()) {
        if (auto* context = root->GetComponentInChildren<SceneContext>(false); context != nullptr) {
            context->Run();
            return context;
        }
    }
    return nullptr;
}

void SceneContext::Awake() {
    Run();
}

void SceneContext::OnDestroy() {
    // The container stays usable for the teardown of the scene's other components; it is
    // disposed once the scene is unloaded (or this component is gone).
    _destroyed = true;
    std::erase(RunningContexts(), this);
}

void SceneContext::DisposeContainer() {
    if (_unloadedHandler != 0) {
        SceneManager::RemoveSceneUnloaded(_unloadedHandler);
        _unloadedHandler = 0;
    }
    // Moved out first, so a call arriving during Dispose finds no container. A later call, such as
    // the destructor's after a scene unload, likewise has nothing left to dispose.
    if (auto container = std::move(_container)) {
        _container.reset();
        container->Dispose();
    }
}

}  // namespace Engine::DI
