/*
 * Keeps one lazily built container for the whole process, along with the list of installers that
 * fill it. An installer registered early waits in the list until the first access builds the
 * container; one registered later is listed and also run at once. Reset empties both.
 */
#include "engine/DI/ProjectContext.h"

#include <utility>
#include <vector>

namespace Engine::DI {

namespace {

struct ProjectState {
    std::shared_ptr<Engine::DI::Container> container;
    std::vector<std::function<void(Engine::DI::Container&)>> installers;
};

ProjectState& State() {
    static ProjectState state;
    return state;
}

}  // namespace

std::shared_ptr<Engine::DI::Container> ProjectContext::Container() {
    auto& state = State();
    if (state.container == nullptr) {
        auto container = std::make_shared<Engine::DI::Container>();
        // Published before installing, so installers that reach for the project scope find
        // this one instead of making a second.
        state.container = container;
        // Loops over a copy, because an installer that itself calls AddInstaller appends to
        // state.installers and could invalidate the iteration. Such a late one is installed
        // directly by AddInstaller.
        auto installers = state.installers;
        container->Install([&installers](Engine::DI::Container& scope) {
            for (const auto& install : installers) {
                install(scope);
            }
        });
    }
    return state.container;
}

bool ProjectContext::HasContainer() {
    return State().container != nullptr;
}

void ProjectContext::AddInstaller(std::function<void(Engine::DI::Container&)> install) {
    auto& state = State();
    state.installers.push_back(install);
    if (state.container != nullptr) {
        state.container->Install(install);
    }
}

void ProjectContext::AddInstaller(std::shared_ptr<Installer> installer) {
    AddInstaller([installer = std::move(installer)](Engine::DI::Container& scope) {
        installer->InstallBindings(scope);
    });
}

void ProjectContext::Reset() {
    auto& state = State();
    // Detached from the state before Dispose, so code run by the disposal sees HasContainer() as
    // false.
    auto container = std::move(state.container);
    state.container.reset();
    state.installers.clear();
    if (container != nullptr) {
        container->Dispose();
    }
}

}  // namespace Engine::DI
