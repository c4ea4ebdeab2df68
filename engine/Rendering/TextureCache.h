#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Math/Vector4.h"

namespace Engine {

class Texture2D;
class TextureAsset;

// Image assets decoded for drawing, once each: by asset, and by key of the keyed asset store
// (sprites authored by key). An image that cannot be decoded or loaded is logged once and
// drawn as nothing.
class TextureCache {
public:
    Texture2D* Get(const std::shared_ptr<TextureAsset>& asset);
    // Also gives the sprite border the catalogue sets for the key (zero for none).
    Texture2D* GetByKey(const std::string& key, Vector4& border);
    // Forgets decoded images of assets no one holds any more.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<TextureAsset> asset;
        std::shared_ptr<Texture2D> texture;
    };

    std::unordered_map<const TextureAsset*, Entry> _byAsset;
    struct KeyEntry {
        std::shared_ptr<Texture2D> texture;
        Vector4 border;
    };

    std::unordered_map<std::string, KeyEntry> _byKey;
};

}  // namespace Engine
