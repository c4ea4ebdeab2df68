/*
 * Holds one authored switch, filled through Visit and read through a getter that the interface
 * does not declare, so a reader needs this concrete type.
 */
#pragma once

#include "engine/Serialization/FieldVisitor.h"
#include "game/Scripts/Cheats/IFeatureToggleConfig.h"

namespace KalvoraGames::Zelvane {

// The authored feature toggles (content/config/assets/FeatureToggleConfig.json).
class FeatureToggleConfigAsset final : public IFeatureToggleConfig {
public:
    bool IsAllGameAssetsOnScene() const { return _isAllGameAssetsOnScene; }

    void Visit(Engine::FieldVisitor& v) { v("_isAllGameAssetsOnScene", _isAllGameAssetsOnScene); }

private:
    bool _isAllGameAssetsOnScene = false;
};

}  // namespace KalvoraGames::Zelvane
