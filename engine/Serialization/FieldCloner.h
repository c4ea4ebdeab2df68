#pragma once

#include <functional>
#include <memory>

#include "engine/Core/Object.h"
#include "engine/Serialization/FieldVisitor.h"

namespace Engine {

class Component;

// Copies authored fields (Visit) from an original to a copy of the same type, passing every
// reference through `remap` so that references into a cloned tree point into the clone.
// Instantiate uses it through the ComponentCloner that Install() sets.
class FieldCloner {
public:
    // The clone's counterpart of an object; the object itself when it is outside the clone.
    using Remap = std::function<std::shared_ptr<Object>(const std::shared_ptr<Object>&)>;

    FieldCloner() = delete;

    // Visit is not const, but the original's fields are only read.
    template <class T>
    static void Copy(T& original, T& copy, const Remap& remap = {}) {
        Copy([&](FieldVisitor& v) { original.Visit(v); }, [&](FieldVisitor& v) { copy.Visit(v); }, remap);
    }
    // The fields of the original component onto a fresh component of the same dynamic type.
    static void CopyComponent(Component& original, Component& copy, const Remap& remap);
    static void Copy(const std::function<void(FieldVisitor&)>& visitOriginal,
                     const std::function<void(FieldVisitor&)>& visitCopy, const Remap& remap);

    // Makes Instantiate recreate components through the ComponentRegistry and copy their
    // fields with this cloner. Called at start-up (ContentScenes::Install does it).
    static void Install();
};

}  // namespace Engine
