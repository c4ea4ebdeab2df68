#pragma once

#include <memory>
#include <string>

#include "engine/Core/Object.h"

namespace Engine {

// Anything a shader can sample: a decoded image or a render target. The GL texture is made
// in the current context when first asked for.
class Texture : public Object {
public:
    // What a sampler of the texture is declared as: sampler2D or samplerCube.
    enum class Dimension { Tex2D, Cube };

    using Object::Object;

    virtual Dimension dimension() const { return Dimension::Tex2D; }

    virtual int width() const = 0;
    virtual int height() const = 0;
    // The GL texture name; 0 when there is nothing to sample.
    virtual unsigned NativeTexture() = 0;
};

}  // namespace Engine
