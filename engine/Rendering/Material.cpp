/*
 * Stores a material's values under property ids and finds its shader program lazily by name. The
 * overloads that take a name translate it with Shader::PropertyToID, so both forms reach the same
 * entry. _shaderLooked records whether the lookup has been made, and a change of name has to reset
 * it together with _shader.
 */
#include "engine/Rendering/Material.h"

#include <vector>

#include "engine/Rendering/Shader.h"
#include "engine/Rendering/ShaderProgram.h"
#include "engine/Rendering/Texture.h"
#include "engine/Serialization/FieldVisitor.h"

namespace Engine {
namespace {

// How a float input is written in content: by name, since ids are per process.
struct NamedFloat {
    std::string name;
    float value = 0.0f;

    void Visit(FieldVisitor& visitor) {
        visitor("name", name);
        visitor("value", value);
    }
};

}  // namespace

Material::Material(std::string shaderName) : Object(shaderName), _shaderName(std::move(shaderName)) {}

// Members are initialised in declaration order, so the name is read before the pointer is moved
// from. The program counts as looked up, even when it is null.
Material::Material(std::shared_ptr<ShaderProgram> shader)
    : Object(shader ? shader->name() : "Material"),
      _shaderName(shader ? shader->name() : ""),
      _shader(std::move(shader)),
      _shaderLooked(true) {}

void Material::SetShaderName(std::string name) {
    _shaderName = std::move(name);
    _shader.reset();
    _shaderLooked = false;
}

const std::shared_ptr<ShaderProgram>& Material::shader() const {
    if (!_shaderLooked) {
        // Set before the search, so a name that is not found is not searched for again until it
        // changes.
        _shaderLooked = true;
        if (!_shaderName.empty()) {
            _shader = ShaderProgram::Find(_shaderName);
        }
    }
    return _shader;
}

void Material::SetKeyword(const std::string& keyword, bool enabled) {
    enabled ? EnableKeyword(keyword) : DisableKeyword(keyword);
}

void Material::SetFloat(const std::string& name, float value) {
    SetFloat(Shader::PropertyToID(name), value);
}

float Material::GetFloat(int propertyId) const {
    // Uses find because operator[] would insert an entry and make HasFloat true.
    auto found = _values.floats.find(propertyId);
    return found != _values.floats.end() ? found->second : 0.0f;
}

float Material::GetFloat(const std::string& name) const {
    return GetFloat(Shader::PropertyToID(name));
}

void Material::SetVector(const std::string& name, const Vector4& value) {
    SetVector(Shader::PropertyToID(name), value);
}

Vector4 Material::GetVector(const std::string& name) const {
    auto found = _values.vectors.find(Shader::PropertyToID(name));
    return found != _values.vectors.end() ? found->second : Vector4();
}

bool Material::HasVector(const std::string& name) const {
    return _values.vectors.count(Shader::PropertyToID(name)) != 0;
}

void Material::SetTexture(int propertyId, std::shared_ptr<Texture> texture) {
    // A null texture still makes an entry: HasTexture is then true while GetTexture returns null.
    _values.textures[propertyId] = std::move(texture);
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    SetTexture(Shader::PropertyToID(name), std::move(texture));
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    auto found = _values.textures.find(Shader::PropertyToID(name));
    return found != _values.textures.end() ? found->second : nullptr;
}

bool Material::HasTexture(const std::string& name) const {
    return _values.textures.count(Shader::PropertyToID(name)) != 0;
}

void Material::Visit(FieldVisitor& visitor) {
    const std::string before = _shaderName;
    visitor("shader", _shaderName);
    // Dropping the program only on a real change lets one passed to the constructor survive a
    // visit that leaves the name alone.
    if (_shaderName != before) {
        _shader.reset();
        _shaderLooked = false;
    }
    std::vector<NamedFloat> named;
    named.reserve(_values.floats.size());
    for (const auto& [id, value] : _values.floats) {
        named.push_back({Shader::PropertyName(id), value});
    }
    visitor("floats", named);
    // The map is rebuilt from the list, so floats the visitor removed disappear, and of two
    // entries with the same name the later one wins.
    _values.floats.clear();
    for (const NamedFloat& entry : named) {
        SetFloat(entry.name, entry.value);
    }
}

}  // namespace Engine
