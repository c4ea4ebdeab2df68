#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/Rendering/GLProgram.h"

namespace Engine {

class ShaderProgram;

// The compiled variants of shader passes in one GL context, by shader name, pass and
// keywords, each made on first use.
class ProgramCache {
public:
    struct Compiled {
        std::unique_ptr<GLProgram> program;  // null once it failed to compile
        bool discards = false;               // may leave pixels of its target unwritten
    };

    // The variant; throws the compiler's failure the first time, and has no program from
    // then on (reported once, then drawn as nothing).
    const Compiled& Get(const ShaderProgram& shader, int pass, const std::set<std::string>& keywords);

private:
    std::map<std::string, Compiled> _programs;
};

}  // namespace Engine
