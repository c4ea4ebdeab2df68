#include "engine/Rendering/Material.h"

#include "engine/Rendering/Shader.h"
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

const Material::FloatValue* Material::Find(int propertyId) const {
    for (const FloatValue& entry : _floats) {
        if (entry.id == propertyId) {
            return &entry;
        }
    }
    return nullptr;
}

void Material::SetFloat(int propertyId, float value) {
    if (auto* entry = const_cast<FloatValue*>(Find(propertyId))) {
        entry->value = value;
        return;
    }
    _floats.push_back({propertyId, value});
}

void Material::SetFloat(const std::string& name, float value) {
    SetFloat(Shader::PropertyToID(name), value);
}

float Material::GetFloat(int propertyId) const {
    const FloatValue* entry = Find(propertyId);
    return entry != nullptr ? entry->value : 0.0f;
}

float Material::GetFloat(const std::string& name) const {
    return GetFloat(Shader::PropertyToID(name));
}

bool Material::HasFloat(int propertyId) const {
    return Find(propertyId) != nullptr;
}

void Material::Visit(FieldVisitor& visitor) {
    visitor("shader", _shaderName);
    std::vector<NamedFloat> named;
    named.reserve(_floats.size());
    for (const FloatValue& entry : _floats) {
        named.push_back({Shader::PropertyName(entry.id), entry.value});
    }
    visitor("floats", named);
    _floats.clear();
    for (const NamedFloat& entry : named) {
        SetFloat(entry.name, entry.value);
    }
}

}  // namespace Engine
