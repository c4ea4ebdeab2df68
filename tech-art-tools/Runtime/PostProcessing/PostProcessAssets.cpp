/*
 * Loads an image by key and turns an exception on the way into a console error and a null result.
 */
#include "tech-art-tools/Runtime/PostProcessing/PostProcessAssets.h"

#include "engine/Assets/KeyedAssetStore.h"
#include "engine/Assets/TextureAsset.h"
#include "engine/Core/Console.h"
#include "engine/Rendering/Texture2D.h"

std::shared_ptr<Engine::Texture> PostProcessAssets::LoadTexture(const std::string& key, bool repeat,
                                                                const std::string& what) {
    // Covers both the store lookup and the conversion to a texture, so a failure in either gives
    // null.
    try {
        return Engine::Texture2D::FromAsset(*Engine::KeyedAssetStore::Main()->LoadTextureNow(key), repeat);
    } catch (const std::exception& error) {
        Engine::Console::Error(what + " '" + key + "' cannot be loaded: " + error.what());
        return nullptr;
    }
}
