/*
 * Finds shaders by name and builds the source text for a pass with a set of keywords. Find asks
 * the shaders registered in code first, then those cached for the current content folder, and only
 * then reads files through LoadFromContent. The helpers below report trouble by throwing, and Find
 * turns that into a log line and a cached null. Sources works on the stored text alone and touches
 * neither table.
 */
#include "engine/Rendering/ShaderProgram.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/Assets/ContentFolder.h"
#include "engine/Core/Console.h"
#include "engine/Core/Exception.h"
#include "engine/Serialization/Json.h"
#include "engine/Serialization/JsonText.h"
#include "engine/Serialization/SerializationException.h"

namespace Engine {
namespace {

std::unordered_map<std::string, std::shared_ptr<ShaderProgram>>& Registry() {
    static std::unordered_map<std::string, std::shared_ptr<ShaderProgram>> shaders;
    return shaders;
}

// The content's shaders by content folder, then name; null for one that could not be read.
std::unordered_map<std::string, std::unordered_map<std::string, std::shared_ptr<ShaderProgram>>>& Loaded() {
    // The outer key is the folder, so switching content folders and back finds the earlier shaders
    // again without reading files.
    static std::unordered_map<std::string, std::unordered_map<std::string, std::shared_ptr<ShaderProgram>>>
        shaders;
    return shaders;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) {
        throw InvalidOperationException("cannot read " + path.string());
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Shader names and their source files are paths below content/shaders/ ("Post/Bloom"); one
// that would leave that folder is refused.
std::filesystem::path Below(const std::filesystem::path& folder, const std::string& name) {
    const std::filesystem::path relative(name);
    // An absolute path has to be refused because the / operator would drop the folder and return
    // that path alone. The check for ".." compares whole components: "a/../b" is refused although
    // it would stay inside, while "a..b" passes.
    if (name.empty() || relative.is_absolute() ||
        std::any_of(relative.begin(), relative.end(),
                    [](const std::filesystem::path& part) { return part == ".."; })) {
        throw ArgumentException("'" + name + "' is not a path below content/shaders");
    }
    return folder / relative;
}

std::shared_ptr<ShaderProgram> LoadFromContent(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(ContentFolder::Current()) / "shaders";
    const std::string file = Below(folder, name + ".json").string();
    const Json document = JsonText::ReadFile(file);
    const auto passes = document.find("passes");
    // An empty array is refused too, so a shader read from content has at least one pass.
    if (!document.is_object() || passes == document.end() || !passes->is_array() || passes->empty()) {
        throw SerializationException(file, "passes", "expected an array of passes");
    }
    std::vector<ShaderProgram::Pass> sources;
    for (std::size_t i = 0; i < passes->size(); ++i) {
        const Json& pass = (*passes)[i];
        // Names the faulty element in the error, such as passes[1] for the second.
        const std::string path = "passes[" + std::to_string(i) + "]";
        // The keys are checked for presence before the lookups on the const object, and for being
        // strings before get reads them.
        if (!pass.is_object() || !pass.contains("vertex") || !pass.contains("fragment") ||
            !pass["vertex"].is_string() || !pass["fragment"].is_string()) {
            throw SerializationException(file, path, "expected {\"vertex\": file, \"fragment\": file}");
        }
        // Both file names go through Below again, since they come from the document. They are
        // relative to the shaders folder itself, not to the subfolder of a name such as
        // "Post/Bloom".
        sources.push_back({ReadFile(Below(folder, pass["vertex"].get<std::string>())),
                           ReadFile(Below(folder, pass["fragment"].get<std::string>()))});
    }
    return std::make_shared<ShaderProgram>(name, std::move(sources));
}

// The keywords as defines just after the #version line.
std::string WithKeywords(const std::string& source, const std::string& defines) {
    // GLSL wants #version ahead of everything but blanks and comments, so the defines cannot
    // simply be put in front. "#version 300 es\nvoid main..." with "#define FOG 1\n" becomes the
    // version line, the define, then the rest.
    const auto lineEnd = source.find('\n');
    // rfind from position 0 tests only the start of the text. Without a leading #version, or with
    // no line break to insert after, the defines go first.
    if (source.rfind("#version", 0) != 0 || lineEnd == std::string::npos) {
        return defines + source;
    }
    return source.substr(0, lineEnd + 1) + defines + source.substr(lineEnd + 1);
}

}  // namespace

ShaderProgram::ShaderProgram(std::string name, std::vector<Pass> passes)
    : Object(std::move(name)), _passes(std::move(passes)) {}

ShaderProgram::~ShaderProgram() = default;

std::shared_ptr<ShaderProgram> ShaderProgram::Find(const std::string& name) {
    // A shader registered in code hides a content shader of the same name.
    if (auto found = Registry().find(name); found != Registry().end()) {
        return found->second;
    }
    // Content shaders are kept per content folder: another folder has shaders of its own.
    auto& loaded = Loaded()[ContentFolder::Current()];
    // A hit may be null: an earlier load failed, and it is neither tried nor logged again.
    if (auto found = loaded.find(name); found != loaded.end()) {
        return found->second;
    }
    std::shared_ptr<ShaderProgram> shader;
    try {
        shader = LoadFromContent(name);
    } catch (const std::exception& error) {
        Console::Error("Shader '" + name + "' cannot be loaded: " + error.what());
    }
    // Stored on failure as well, so a missing shader costs one file read and one log line per
    // folder.
    loaded[name] = shader;
    return shader;
}

void ShaderProgram::Register(std::shared_ptr<ShaderProgram> shader) {
    // The shader must not be null, as its name is the key. std::move is only a cast, so name() is
    // still read before the assignment takes the pointer. Registering a name again replaces the
    // shader for later Find calls; those who hold the old one keep it.
    Registry()[shader->name()] = std::move(shader);
}

std::string ShaderProgram::Defines(const std::set<std::string>& keywords) {
    std::string defines;
    // The set iterates in sorted order, so equal sets give equal text however they were filled: B
    // and A give "#define A 1\n#define B 1\n". This is what lets the text serve as a key.
    for (const std::string& keyword : keywords) {
        defines += "#define " + keyword + " 1\n";
    }
    return defines;
}

ShaderProgram::Pass ShaderProgram::Sources(int pass, const std::set<std::string>& keywords) const {
    // Valid passes are 0 to passCount() - 1.
    if (pass < 0 || pass >= passCount()) {
        throw ArgumentException("Shader '" + name() + "' has no pass " + std::to_string(pass));
    }
    const std::string defines = Defines(keywords);
    const Pass& source = _passes[static_cast<std::size_t>(pass)];
    return {WithKeywords(source.vertex, defines), WithKeywords(source.fragment, defines)};
}

}  // namespace Engine
