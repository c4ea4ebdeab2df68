#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Core/Object.h"

namespace Engine {

// A shader of the render pipeline: GLSL ES 3.00 passes found by name. Each pass is a vertex
// and a fragment source; the keywords a material enables are defined (#define NAME) at the
// top of both stages. It holds sources only: each render context compiles the combinations
// it draws with, once, in its own GL context.
//
// Find(name) reads content/shaders/<name>.json: {"passes": [{"vertex": "file.vert",
// "fragment": "file.frag"}, ...]} with the files beside it; shaders made in code register
// themselves with Register.
class ShaderProgram final : public Object {
public:
    struct Pass {
        std::string vertex;
        std::string fragment;
    };

    ShaderProgram(std::string name, std::vector<Pass> passes);
    ~ShaderProgram() override;

    // The registered shader, else the content's; null (with an error logged once) when there
    // is none or its files cannot be read.
    static std::shared_ptr<ShaderProgram> Find(const std::string& name);
    static void Register(std::shared_ptr<ShaderProgram> shader);

    int passCount() const noexcept { return static_cast<int>(_passes.size()); }
    // The sources of a pass with the keywords defined; throws ArgumentException for a pass it
    // does not have.
    Pass Sources(int pass, const std::set<std::string>& keywords) const;
    // The keywords as the #define lines Sources puts in (also a key for compiled variants).
    static std::string Defines(const std::set<std::string>& keywords);

private:
    std::vector<Pass> _passes;
};

}  // namespace Engine
