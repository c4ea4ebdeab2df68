#pragma once

#include <memory>
#include <string>

#include "engine/Core/Object.h"

namespace Engine {

// Finds what an id of a content file names, for {"ref": "id"} fields: the scene object or
// component authored with that "id" in the same file.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    // The object or component with the id, or null when the file has none.
    virtual std::shared_ptr<Object> Find(const std::string& id) const = 0;
};

}  // namespace Engine
