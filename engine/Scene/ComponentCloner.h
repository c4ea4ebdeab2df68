#pragma once

#include <functional>
#include <memory>

namespace Engine {

class Component;
class Object;

// How Instantiate recreates components: `create` makes a fresh, unattached component of
// the original's dynamic type (null when the type is unknown); `copy` copies the authored
// fields from the original to its clone, passing references through `remap`, which gives the
// clone's counterpart of an object inside the cloned tree and the object itself otherwise.
// The default cloner creates through the ComponentRegistry and copies through Visit
// (FieldCloner); Instantiate logs an error and skips a component it cannot recreate.
struct ComponentCloner {
    using Remap = std::function<std::shared_ptr<Object>(const std::shared_ptr<Object>&)>;

    std::function<std::shared_ptr<Component>(const Component& original)> create;
    std::function<void(Component& original, Component& clone, const Remap& remap)> copy;

    static void Set(ComponentCloner cloner);
    static const ComponentCloner& Current();
};

}  // namespace Engine
