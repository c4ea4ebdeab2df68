#pragma once

#include <memory>
#include <string>

#include "engine/Serialization/AssetReference.h"

namespace Engine {
class FieldVisitor;
class ShaderProgram;
class Texture;
}  // namespace Engine

// The bloom's shader and lens-dirt texture, a configuration asset (content/config/assets/
// BloomResources.json: the shader's name and the texture's key). Load resolves both.
struct BloomResources {
    std::string BloomShaderName;
    Engine::AssetReference LensDirtTextureKey;
    std::shared_ptr<Engine::ShaderProgram> BloomShader;
    std::shared_ptr<Engine::Texture> LensDirtTexture;

    void Visit(Engine::FieldVisitor& visitor);
    // The asset of that key with its shader and texture found; null (logged) when the asset
    // cannot be read. A texture that cannot be loaded is logged and left empty.
    static std::shared_ptr<BloomResources> Load(const std::string& key);
};
