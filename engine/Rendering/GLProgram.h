#pragma once

#include <string>
#include <unordered_map>

namespace Engine {

// A linked GLSL ES 3.00 program. Vertex inputs take their locations from the source
// (layout(location = n)); uniform locations are looked up once per name.
class GLProgram {
public:
    // Compiles and links in the current context; throws InvalidOperationException with the
    // program's name and the compiler's log when either stage or the link fails.
    GLProgram(std::string name, const std::string& vertexSource, const std::string& fragmentSource);
    ~GLProgram();
    GLProgram(const GLProgram&) = delete;
    GLProgram& operator=(const GLProgram&) = delete;

    const std::string& name() const noexcept { return _name; }
    unsigned id() const noexcept { return _id; }
    void Use() const;
    // -1 for a uniform the program does not have (or the compiler dropped).
    int Uniform(const std::string& uniform) const;

private:
    std::string _name;
    unsigned _id = 0;
    mutable std::unordered_map<std::string, int> _uniforms;
};

}  // namespace Engine
