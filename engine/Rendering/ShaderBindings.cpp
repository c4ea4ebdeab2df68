/*
 * Feeds a GL program its uniforms by name. Texture calls end in Bind, which hands out texture
 * units from a counter that only grows, so one object serves one run of bindings. The glUniform
 * calls act on the program in use, which must therefore be the one given to the constructor.
 */
#include "engine/Rendering/ShaderBindings.h"

#include <epoxy/gl.h>

#include "engine/Rendering/GLProgram.h"
#include "engine/Rendering/Shader.h"
#include "engine/Rendering/Texture.h"

namespace Engine {

void ShaderBindings::BindTexture(const std::string& uniform, Texture* texture) {
    if (texture != nullptr) {
        // The lambda puts off NativeTexture until Bind has found the uniform, so a texture the
        // program does not sample is not uploaded for it.
        Bind(
            uniform, [texture] { return texture->NativeTexture(); },
            texture->dimension() == Texture::Dimension::Cube);
    }
}

void ShaderBindings::BindTexture(const std::string& uniform, unsigned texture, bool cube) {
    Bind(
        uniform, [texture] { return texture; }, cube);
}

// The unit is made active before the texture is asked for its name: a target made on first
// use binds itself to the active unit, which must not be one bound already.
template <class Name>
void ShaderBindings::Bind(const std::string& uniform, Name name, bool cube) {
    const int location = _program.Uniform(uniform);
    if (location < 0) {
        return;
    }
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(_next));
    glBindTexture(cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D, name());
    // A sampler uniform takes the unit's number, not the texture's name.
    glUniform1i(location, _next);
    ++_next;
}

void ShaderBindings::BindValues(const Material::Values& values) {
    for (const auto& [id, value] : Shader::GlobalFloats()) {
        // An absent uniform has location -1, which glUniform ignores.
        glUniform1f(_program.Uniform(Shader::PropertyName(id)), value);
    }
    for (const auto& [id, value] : Shader::GlobalVectors()) {
        glUniform4f(_program.Uniform(Shader::PropertyName(id)), value.x, value.y, value.z, value.w);
    }
    for (const auto& [id, texture] : Shader::GlobalTextures()) {
        // A global the material also sets is skipped, or it would use up a unit for a sampler that
        // is pointed elsewhere below. A null material texture hides the global as well.
        if (values.textures.count(id) == 0) {
            BindTexture(Shader::PropertyName(id), texture.get());
        }
    }
    // Written after the globals, so the material's value is the one left in the uniform.
    for (const auto& [id, value] : values.floats) {
        glUniform1f(_program.Uniform(Shader::PropertyName(id)), value);
    }
    for (const auto& [id, value] : values.vectors) {
        glUniform4f(_program.Uniform(Shader::PropertyName(id)), value.x, value.y, value.z, value.w);
    }
    for (const auto& [id, texture] : values.textures) {
        BindTexture(Shader::PropertyName(id), texture.get());
    }
}

}  // namespace Engine
