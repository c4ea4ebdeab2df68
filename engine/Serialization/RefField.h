#pragma once

#include <memory>
#include <string>

#include "engine/Core/Object.h"

namespace Engine {

// A type-erased view of one Ref<T> field, so visitors can read, set and remap
// references without knowing T. Built by FieldVisitor for each Ref<T> it meets.
class RefField {
public:
    virtual ~RefField() = default;

    // The live target, or null when unset or destroyed.
    virtual std::shared_ptr<Object> Get() const = 0;
    // Points the field at the object when it is of the field's type (or derived);
    // returns false and leaves the field unchanged otherwise. A null object clears it.
    virtual bool TrySet(const std::shared_ptr<Object>& object) = 0;
    // Dotted name of T, for messages.
    virtual std::string TargetTypeName() const = 0;
};

}  // namespace Engine
