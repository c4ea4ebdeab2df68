#pragma once

#include <memory>
#include <string>

#include "engine/Rendering/Material.h"

namespace Engine {

class GLProgram;
class Texture;

// Gives a program in use what it reads: textures on consecutive units, the global shader
// values and a material's own. Uniforms the program does not have are passed over.
class ShaderBindings {
public:
    explicit ShaderBindings(const GLProgram& program) : _program(program) {}

    // Binds the texture to the sampler uniform on the next free unit (by its dimension: 2-D
    // or cube); a null texture or an absent uniform binds nothing.
    void BindTexture(const std::string& uniform, Texture* texture);
    // The same for a GL texture name (0 samples as black).
    void BindTexture(const std::string& uniform, unsigned texture, bool cube = false);
    // The global floats, vectors and textures, then the material's values, which win where
    // both are set.
    void BindValues(const Material::Values& values);

private:
    template <class Name>
    void Bind(const std::string& uniform, Name name, bool cube);

    const GLProgram& _program;
    int _next = 0;
};

}  // namespace Engine
