/*
 * Reads a bloom configuration by key and resolves the names in it into a shader and a texture. A
 * configuration that cannot be read gives null, whereas an empty shader name or an unset texture
 * key only leaves that member empty. Callers therefore check the returned pointer first and
 * BloomShader after it.
 */
#include "tech-art-tools/Runtime/PostProcessing/BloomResources.h"

#include "engine/Assets/KeyedAssetStore.h"
#include "engine/Core/Console.h"
#include "engine/Rendering/ShaderProgram.h"
#include "engine/Rendering/Texture.h"
#include "engine/Serialization/FieldVisitor.h"
#include "tech-art-tools/Runtime/PostProcessing/PostProcessAssets.h"

void BloomResources::Visit(Engine::FieldVisitor& visitor) {
    visitor("BloomShader", BloomShaderName);
    visitor("LensDirtTexture", LensDirtTextureKey);
}

std::shared_ptr<BloomResources> BloomResources::Load(const std::string& key) {
    std::shared_ptr<BloomResources> resources;
    try {
        // The result is an object of its own, so the pointers filled in below are set on this one
        // alone.
        resources = std::make_shared<BloomResources>(
            Engine::KeyedAssetStore::Main()->LoadConfigNow<BloomResources>(key));
    } catch (const std::exception& error) {
        Engine::Console::Error("BloomResources '" + key + "' cannot be read: " + error.what());
        return nullptr;
    }
    if (resources->BloomShaderName.empty()) {
        Engine::Console::Error("BloomResources '" + key + "' names no BloomShader; the bloom draws nothing");
    } else {
        resources->BloomShader = Engine::ShaderProgram::Find(resources->BloomShaderName);
    }
    // Lens dirt is optional, so an unset key is passed over without a log, unlike an empty shader
    // name.
    if (resources->LensDirtTextureKey.IsSet()) {
        resources->LensDirtTexture =
            PostProcessAssets::LoadTexture(resources->LensDirtTextureKey.key(), false,
                                           "BloomResources '" + key + "': the lens-dirt texture");
    }
    return resources;
}
