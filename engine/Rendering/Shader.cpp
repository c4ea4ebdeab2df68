/*
 * Keeps two process-wide tables behind the static calls: one turns property names into ids, the
 * other holds the float, vector and texture values under those ids. The overloads taking a name
 * look up its id and forward to the id overloads where the work is done. ShaderBindings walks the
 * value maps and turns each id back into a uniform name with PropertyName.
 */
#include "engine/Rendering/Shader.h"

#include <unordered_map>
#include <vector>

#include "engine/Rendering/Texture.h"

namespace Engine {
namespace {

// The two members are inverses of each other: byName[names[id]] == id. Entries are added to both
// together and never removed, which keeps ids stable.
struct PropertyIds {
    std::unordered_map<std::string, int> byName;
    std::vector<std::string> names;  // index = id
};

PropertyIds& Ids() {
    // A function-local static is built on the first call, so static initialisers in other files
    // can ask for ids too.
    static PropertyIds ids;
    return ids;
}

struct GlobalValues {
    std::map<int, float> floats;
    std::map<int, Vector4> vectors;
    std::map<int, std::shared_ptr<Texture>> textures;
};

GlobalValues& Globals() {
    static GlobalValues values;
    return values;
}

}  // namespace

int Shader::PropertyToID(const std::string& name) {
    PropertyIds& ids = Ids();
    auto found = ids.byName.find(name);
    if (found != ids.byName.end()) {
        return found->second;
    }
    // The next id is the count so far: with two names known, the third gets id 2 and sits at
    // names[2].
    const int id = static_cast<int>(ids.names.size());
    ids.names.push_back(name);
    ids.byName.emplace(name, id);
    return id;
}

std::string Shader::PropertyName(int id) {
    const PropertyIds& ids = Ids();
    if (id < 0 || static_cast<std::size_t>(id) >= ids.names.size()) {
        return {};
    }
    return ids.names[static_cast<std::size_t>(id)];
}

void Shader::SetGlobalFloat(int id, float value) {
    Globals().floats[id] = value;
}

void Shader::SetGlobalFloat(const std::string& name, float value) {
    SetGlobalFloat(PropertyToID(name), value);
}

float Shader::GetGlobalFloat(int id) {
    const auto& floats = Globals().floats;
    // Looked up with find because operator[] would insert a 0, which GlobalFloats would then list
    // as a value that was set.
    auto found = floats.find(id);
    return found == floats.end() ? 0.0f : found->second;
}

float Shader::GetGlobalFloat(const std::string& name) {
    // Reading by name also gives an unknown name its id, though it stores no value.
    return GetGlobalFloat(PropertyToID(name));
}

void Shader::SetGlobalVector(int id, const Vector4& value) {
    Globals().vectors[id] = value;
}

void Shader::SetGlobalVector(const std::string& name, const Vector4& value) {
    SetGlobalVector(PropertyToID(name), value);
}

Vector4 Shader::GetGlobalVector(int id) {
    const auto& vectors = Globals().vectors;
    auto found = vectors.find(id);
    return found == vectors.end() ? Vector4::zero() : found->second;
}

Vector4 Shader::GetGlobalVector(const std::string& name) {
    return GetGlobalVector(PropertyToID(name));
}

void Shader::ResetGlobals() {
    Globals() = GlobalValues{};
}

void Shader::SetGlobalTexture(int id, std::shared_ptr<Texture> texture) {
    // Null erases the entry, so the map never holds a null texture.
    if (texture) {
        Globals().textures[id] = std::move(texture);
    } else {
        Globals().textures.erase(id);
    }
}

void Shader::SetGlobalTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    SetGlobalTexture(PropertyToID(name), std::move(texture));
}

std::shared_ptr<Texture> Shader::GetGlobalTexture(int id) {
    const auto& textures = Globals().textures;
    auto found = textures.find(id);
    return found != textures.end() ? found->second : nullptr;
}

const std::map<int, float>& Shader::GlobalFloats() {
    return Globals().floats;
}

const std::map<int, Vector4>& Shader::GlobalVectors() {
    return Globals().vectors;
}

const std::map<int, std::shared_ptr<Texture>>& Shader::GlobalTextures() {
    return Globals().textures;
}

}  // namespace Engine
