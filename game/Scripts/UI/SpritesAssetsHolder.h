#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Assets/SpriteAsset.h"
#include "engine/Scene/Component.h"
#include "engine/Serialization/AssetRef.h"
#include "engine/Serialization/FieldVisitor.h"
#include "engine/Tasks/Task.h"
#include "framework/asset-service/Runtime/Assets/IAssetsService.h"

namespace KalvoraGames::Zelvane {

// The lobby's sprites by name (level icons, level backgrounds, environment gradients), as
// the configuration rows name them. Authored as a list of names with sprite asset keys
// ("Sprites": [{"Name": "LevelIcon_001", "Sprite": {"asset": "LevelIcon_001"}}]); the
// sprites themselves are loaded by LoadSpritesAsync.
class SpritesAssetsHolder final : public Engine::Component {
public:
    struct SpriteEntry {
        std::string Name;
        Engine::AssetRef<Engine::SpriteAsset> Sprite;

        void Visit(Engine::FieldVisitor& v) {
            v("Name", Name);
            v("Sprite", Sprite);
        }
    };

    std::vector<SpriteEntry> Sprites;

    // Loads every entry's sprite through the asset service; fails with the asset service's
    // error for a key it cannot load.
    Engine::Task<> LoadSpritesAsync(std::shared_ptr<AssetService::IAssetsService> assetsService);
    // The asset keys of the entries, for their release.
    std::vector<std::string> SpriteKeys() const;
    // Puts a sprite under a name (content loads them; tests may give their own).
    void SetSprite(const std::string& name, std::shared_ptr<Engine::SpriteAsset> sprite);
    // The loaded sprite of the name, or null.
    std::shared_ptr<Engine::SpriteAsset> FindSprite(const std::string& name) const;

    void Visit(Engine::FieldVisitor& v) override;

private:
    std::unordered_map<std::string, std::shared_ptr<Engine::SpriteAsset>> _loaded;
};

}  // namespace KalvoraGames::Zelvane
