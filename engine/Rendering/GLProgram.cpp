/*
 * Turns a pair of GLSL sources into a linked program and caches its uniform locations. The
 * constructor compiles both stages through Compile, links them and drops the stage objects, so a
 * constructed instance holds a usable program. Each failure path reads the log first, then deletes
 * what was made, and throws.
 */
#include "engine/Rendering/GLProgram.h"

#include <epoxy/gl.h>

#include <vector>

#include "engine/Core/Exception.h"

namespace Engine {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the terminating zero. With no log, one zero byte remains, so the
    // result is an empty string.
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
              : glGetShaderInfoLog(object, length, nullptr, log.data());
    return log.data();
}

GLuint Compile(const std::string& program, GLenum stage, const std::string& source) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw InvalidOperationException("Shader '" + program + "': the " +
                                        (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                        " stage does not compile: " + log);
    }
    return shader;
}

}  // namespace

GLProgram::GLProgram(std::string name, const std::string& vertexSource, const std::string& fragmentSource)
    : _name(std::move(name)) {
    GLuint vertex = Compile(_name, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(_name, GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // A constructor that throws does not run its destructor, so the vertex stage must be
        // released here.
        glDeleteShader(vertex);
        throw;
    }
    _id = glCreateProgram();
    glAttachShader(_id, vertex);
    glAttachShader(_id, fragment);
    glLinkProgram(_id);
    // While attached, the shaders are only marked for deletion; they go away together with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string log = InfoLog(_id, true);
        glDeleteProgram(_id);
        throw InvalidOperationException("Shader '" + _name + "' does not link: " + log);
    }
}

GLProgram::~GLProgram() {
    glDeleteProgram(_id);
}

void GLProgram::Use() const {
    glUseProgram(_id);
}

int GLProgram::Uniform(const std::string& uniform) const {
    auto found = _uniforms.find(uniform);
    if (found == _uniforms.end()) {
        // A missing uniform's -1 is cached as well, so GL is asked once per name. The locations
        // stay valid because the program is linked only once.
        found = _uniforms.emplace(uniform, glGetUniformLocation(_id, uniform.c_str())).first;
    }
    return found->second;
}

}  // namespace Engine
