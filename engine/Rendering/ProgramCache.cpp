/*
 * Compiles shader variants on demand and keeps them for the life of the cache. Get returns a
 * reference into the map, which stays valid as other variants are added.
 */
#include "engine/Rendering/ProgramCache.h"

#include "engine/Rendering/ShaderProgram.h"

namespace Engine {

const ProgramCache::Compiled& ProgramCache::Get(const ShaderProgram& shader, int pass,
                                                const std::set<std::string>& keywords) {
    const std::string key =
        shader.name() + "#" + std::to_string(pass) + "\n" + ShaderProgram::Defines(keywords);
    auto found = _programs.find(key);
    if (found != _programs.end()) {
        return found->second;
    }
    // The slot stays without a program when compiling throws, so the failure is not repeated.
    Compiled& compiled = _programs[key];
    const ShaderProgram::Pass sources = shader.Sources(pass, keywords);
    // A plain text search, done before compiling so that the flag is set even when compiling
    // throws.
    compiled.discards = sources.fragment.find("discard") != std::string::npos;
    compiled.program = std::make_unique<GLProgram>(shader.name() + " pass " + std::to_string(pass),
                                                   sources.vertex, sources.fragment);
    return compiled;
}

}  // namespace Engine
