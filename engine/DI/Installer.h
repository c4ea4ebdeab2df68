#pragma once

namespace Engine::DI {

class Container;

// Fills a container scope with bindings. Run through Container::Install, which creates
// the scope's eager (NonLazy) bindings right after InstallBindings returns.
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace Engine::DI
