#pragma once

#include <memory>
#include <string>

#include "engine/Core/Object.h"

namespace Engine {

// Anything a shader can sample: a decoded image or a render target. The GL texture is made
// in the current context when first asked for.
class Texture : public Object {
public:
    using Object::Object;

    virtual int width() const = 0;
    virtual int height() const = 0;
    // The GL texture name; 0 when there is nothing to sample.
    virtual unsigned NativeTexture() = 0;
};

}  // namespace Engine
