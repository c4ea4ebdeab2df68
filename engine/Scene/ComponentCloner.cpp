#include "engine/Scene/ComponentCloner.h"

#include <utility>

#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldCloner.h"

namespace Engine {
namespace {

// Until something else is installed: components made through the registry, fields copied
// through their Visit lists.
ComponentCloner RegistryCloner() {
    ComponentCloner cloner;
    cloner.create = [](const Component& original) { return ComponentRegistry::CreateLike(original); };
    cloner.copy = [](Component& original, Component& clone, const ComponentCloner::Remap& remap) {
        FieldCloner::CopyComponent(original, clone, remap);
    };
    return cloner;
}

ComponentCloner& Installed() {
    static ComponentCloner cloner = RegistryCloner();
    return cloner;
}

}  // namespace

void ComponentCloner::Set(ComponentCloner cloner) {
    Installed() = std::move(cloner);
}

const ComponentCloner& ComponentCloner::Current() {
    return Installed();
}

}  // namespace Engine
