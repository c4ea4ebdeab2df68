#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Core/Object.h"

namespace Engine {

class FieldVisitor;

// A shader, by name, with the values of its named float inputs, keyed by the property ids
// of Shader::PropertyToID. A value never set reads as 0.
//
// Content writes it as {"shader": "UI/Gauge", "floats": [{"name": "_FillAmount", "value": 0}]}.
class Material final : public Object {
public:
    Material() = default;
    explicit Material(std::string shaderName);

    const std::string& shaderName() const noexcept { return _shaderName; }
    void SetShaderName(std::string name) { _shaderName = std::move(name); }

    void SetFloat(int propertyId, float value);
    void SetFloat(const std::string& name, float value);
    float GetFloat(int propertyId) const;
    float GetFloat(const std::string& name) const;
    // Whether a value was set for the property.
    bool HasFloat(int propertyId) const;

    void Visit(FieldVisitor& visitor);

private:
    struct FloatValue {
        int id = 0;
        float value = 0.0f;
    };
    const FloatValue* Find(int propertyId) const;

    std::string _shaderName;
    std::vector<FloatValue> _floats;  // few per material: a linear search beats a map
};

}  // namespace Engine
