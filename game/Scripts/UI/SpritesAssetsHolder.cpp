/*
 * Turns the authored list of names and asset keys into a map from name to loaded sprite.
 * LoadSpritesAsync gathers the keys in list order, loads them as one batch and files each result
 * through SetSprite, and FindSprite reads that map.
 */
#include "game/Scripts/UI/SpritesAssetsHolder.h"

#include <utility>

#include "engine/Serialization/ComponentRegistry.h"

namespace KalvoraGames::Zelvane {

Engine::Task<> SpritesAssetsHolder::LoadSpritesAsync(
    std::shared_ptr<AssetService::IAssetsService> assetsService) {
    std::vector<AssetService::AssetData> keys;
    for (const auto& key : SpriteKeys()) {
        keys.emplace_back(key);
    }
    const auto assets = co_await assetsService->LoadAssetsAsync(std::move(keys));
    // Result i belongs to entry i, so the service has to keep the order of the keys; the second
    // bound covers a shorter result.
    for (std::size_t i = 0; i < Sprites.size() && i < assets.size(); ++i) {
        // An asset that is not a sprite casts to null and is stored as null, which FindSprite
        // reports just like an unknown name.
        SetSprite(Sprites[i].Name, std::dynamic_pointer_cast<Engine::SpriteAsset>(assets[i]));
    }
}

std::vector<std::string> SpritesAssetsHolder::SpriteKeys() const {
    std::vector<std::string> keys;
    keys.reserve(Sprites.size());
    for (const auto& entry : Sprites) {
        keys.push_back(entry.Sprite.key());
    }
    return keys;
}

void SpritesAssetsHolder::SetSprite(const std::string& name, std::shared_ptr<Engine::SpriteAsset> sprite) {
    // Replaces a sprite already held under the name, so of two entries with one name the later
    // wins.
    _loaded[name] = std::move(sprite);
}

std::shared_ptr<Engine::SpriteAsset> SpritesAssetsHolder::FindSprite(const std::string& name) const {
    const auto found = _loaded.find(name);
    return found == _loaded.end() ? nullptr : found->second;
}

void SpritesAssetsHolder::Visit(Engine::FieldVisitor& v) {
    v("Sprites", Sprites);
}

}  // namespace KalvoraGames::Zelvane

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::SpritesAssetsHolder)
