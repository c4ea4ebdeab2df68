#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/Core/Object.h"
#include "engine/Math/Vector4.h"

namespace Engine {

class FieldVisitor;
class ShaderProgram;
class Texture;

// A shader, by name, with its local keywords and its values: floats, vectors and textures
// keyed by the property ids of Shader::PropertyToID. A value never set reads as 0 (the zero
// vector, no texture); where a material holds no value a draw takes the global one.
// Command buffers copy the values when a blit is recorded, so later changes do not reach a
// draw already recorded.
//
// Content writes it as {"shader": "UI/Gauge", "floats": [{"name": "_FillAmount", "value": 0}]}.
class Material final : public Object {
public:
    struct Values {
        std::set<std::string> keywords;
        std::map<int, float> floats;
        std::map<int, Vector4> vectors;
        std::map<int, std::shared_ptr<Texture>> textures;
    };

    Material() = default;
    explicit Material(std::string shaderName);
    explicit Material(std::shared_ptr<ShaderProgram> shader);

    const std::string& shaderName() const noexcept { return _shaderName; }
    void SetShaderName(std::string name);
    // The shader program: the one given, else the one of shaderName(), found on first use;
    // null when there is none.
    const std::shared_ptr<ShaderProgram>& shader() const;

    void EnableKeyword(const std::string& keyword) { _values.keywords.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { _values.keywords.erase(keyword); }
    void SetKeyword(const std::string& keyword, bool enabled);
    bool IsKeywordEnabled(const std::string& keyword) const { return _values.keywords.count(keyword) != 0; }

    void SetFloat(int propertyId, float value) { _values.floats[propertyId] = value; }
    void SetFloat(const std::string& name, float value);
    float GetFloat(int propertyId) const;
    float GetFloat(const std::string& name) const;
    // Whether a value was set for the property.
    bool HasFloat(int propertyId) const { return _values.floats.count(propertyId) != 0; }

    void SetVector(int propertyId, const Vector4& value) { _values.vectors[propertyId] = value; }
    void SetVector(const std::string& name, const Vector4& value);
    Vector4 GetVector(const std::string& name) const;
    bool HasVector(const std::string& name) const;

    void SetTexture(int propertyId, std::shared_ptr<Texture> texture);
    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    bool HasTexture(const std::string& name) const;

    const Values& values() const noexcept { return _values; }

    void Visit(FieldVisitor& visitor);

private:
    std::string _shaderName;
    mutable std::shared_ptr<ShaderProgram> _shader;
    mutable bool _shaderLooked = false;
    Values _values;
};

}  // namespace Engine
