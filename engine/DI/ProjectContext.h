#pragma once

#include <functional>
#include <memory>

#include "engine/DI/Container.h"
#include "engine/DI/Installer.h"

namespace Engine::DI {

// The application scope: one container for the whole run, parent of every scene's
// container. Created on first access, when it runs the registered project installers in
// registration order and then makes its eager bindings.
class ProjectContext {
public:
    ProjectContext() = delete;

    static std::shared_ptr<Engine::DI::Container> Container();
    static bool HasContainer();

    // Registers an installer for the application scope; when the scope already exists it
    // is installed into it at once.
    static void AddInstaller(std::function<void(Engine::DI::Container&)> install);
    static void AddInstaller(std::shared_ptr<Installer> installer);

    // Disposes the application scope and forgets it and the registered installers; the next
    // access creates a new one. For a fresh world (tests, a restart).
    static void Reset();
};

}  // namespace Engine::DI
