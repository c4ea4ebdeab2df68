/*
 * Answers each lookup from a map and decodes only on a miss, storing failures as null textures so
 * that they are not retried. The pointers returned are borrowed from the cache. Sweep covers only
 * the images looked up by asset; those looked up by key stay as long as the cache.
 */
#include "engine/Rendering/TextureCache.h"

#include "engine/Assets/AssetException.h"
#include "engine/Assets/KeyedAssetStore.h"
#include "engine/Assets/TextureAsset.h"
#include "engine/Core/Console.h"
#include "engine/Rendering/Texture2D.h"

namespace Engine {
namespace {

std::shared_ptr<Texture2D> Decode(const TextureAsset& asset) {
    try {
        return Texture2D::FromAsset(asset);
    } catch (const std::exception& error) {
        Console::Error(std::string("UI image not drawn: ") + error.what());
        return nullptr;
    }
}

}  // namespace

Texture2D* TextureCache::Get(const std::shared_ptr<TextureAsset>& asset) {
    if (!asset) {
        return nullptr;
    }
    auto found = _byAsset.find(asset.get());
    // The key is a bare address, which a new asset may get after an old one is freed. Comparing
    // the weak pointer tells them apart, and the stale entry is then overwritten.
    if (found == _byAsset.end() || found->second.asset.lock() != asset) {
        found = _byAsset.insert_or_assign(asset.get(), Entry{asset, Decode(*asset)}).first;
    }
    return found->second.texture.get();
}

Texture2D* TextureCache::GetByKey(const std::string& key, Vector4& border) {
    auto found = _byKey.find(key);
    if (found == _byKey.end()) {
        KeyEntry loaded;
        try {
            const auto store = KeyedAssetStore::Main();
            const AssetEntry* entry = store->catalog().Find(key);
            if (entry == nullptr || (entry->type != AssetType::Texture && entry->type != AssetType::Sprite)) {
                throw AssetException("no image has the key '" + key + "'");
            }
            loaded.texture = Decode(*TextureAsset::Load(key, store->catalog().FullPath(*entry)));
            // Set even when Decode returned null, so the border can be known for an image that is
            // not drawn.
            loaded.border = entry->border;
        } catch (const std::exception& error) {
            Console::Error("UI image '" + key + "' not drawn: " + error.what());
        }
        // Reached after a failure too, which is what keeps the error to one log line per key.
        found = _byKey.emplace(key, std::move(loaded)).first;
    }
    border = found->second.border;
    return found->second.texture.get();
}

void TextureCache::Sweep() {
    for (auto it = _byAsset.begin(); it != _byAsset.end();) {
        // erase returns the next entry, so the loop must not advance again after it.
        it = it->second.asset.expired() ? _byAsset.erase(it) : std::next(it);
    }
}

}  // namespace Engine
