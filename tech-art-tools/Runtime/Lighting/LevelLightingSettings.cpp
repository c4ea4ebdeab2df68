/*
 * Reads a lighting configuration by key and writes it into the static render settings. Start loads
 * the asset unless a configuration is already set, then applies it; validation applies it again
 * without loading, so it changes nothing until a configuration is present. The reflection goes
 * through a cache of one cube map, which spares repeated applying from reading the image again.
 */
#include "tech-art-tools/Runtime/Lighting/LevelLightingSettings.h"

#include "engine/Assets/KeyedAssetStore.h"
#include "engine/Assets/TextureAsset.h"
#include "engine/Core/Console.h"
#include "engine/Rendering/Cubemap.h"
#include "engine/Rendering/RenderSettings.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"

namespace KalvoraGames::Graphics::Lighting {

void LevelLightingSettings::Visit(Engine::FieldVisitor& visitor) {
    visitor("lightingSettingsConfig", lightingSettingsConfig);
}

void LevelLightingSettings::Start() {
    // A configuration given through SetConfig before the start wins over the authored key.
    if (!_config && !lightingSettingsConfig.key().empty()) {
        try {
            _config = std::make_shared<const LightingSettingsConfig>(
                Engine::KeyedAssetStore::Main()->LoadConfigNow<LightingSettingsConfig>(lightingSettingsConfig.key()));
        } catch (const std::exception& error) {
            // The level keeps the lighting it has; the game goes on.
            Engine::Console::Error("LevelLightingSettings on '" + name() + "': the lighting asset '" +
                                   lightingSettingsConfig.key() + "' cannot be read: " + error.what());
        }
    }
    TryApplyLightingSettings();
}

void LevelLightingSettings::TryApplyLightingSettings() {
    if (!_config) {
        return;
    }
    const LightingSettingsConfig& config = *_config;
    using Engine::RenderSettings;
    RenderSettings::SetAmbientMode(config.AmbientMode);
    RenderSettings::SetAmbientSkyColor(config.AmbientSkyColor);
    RenderSettings::SetAmbientEquatorColor(config.AmbientEquatorColor);
    RenderSettings::SetAmbientGroundColor(config.AmbientGroundColor);
    // Written even when the result is null, so that a reflection set by an earlier level is not
    // carried over.
    RenderSettings::SetCustomReflection(Reflection(config.ReflectionCubeMap.key()));
    RenderSettings::SetFog(config.FogEnabled);
    RenderSettings::SetFogMode(config.FogMode);
    RenderSettings::SetFogColor(config.FogColor);
    RenderSettings::SetFogStartDistance(config.FogStartDistance);
    RenderSettings::SetFogEndDistance(config.FogEndDistance);
    RenderSettings::SetSubtractiveShadowColor(config.RealtimeShadowColor);
}

std::shared_ptr<Engine::Cubemap> LevelLightingSettings::Reflection(const std::string& key) {
    if (key.empty()) {
        return nullptr;
    }
    if (key != _reflectionKey) {
        // The key is stored before the load is tried, so a key that fails is neither read nor
        // logged again at the next validation. The reset makes sure a failure leaves null and not
        // the previous image: if A loads and B then fails, further calls with B return null at
        // once.
        _reflectionKey = key;
        _reflection.reset();
        try {
            _reflection = Engine::Cubemap::FromAsset(*Engine::KeyedAssetStore::Main()->LoadTextureNow(key));
        } catch (const std::exception& error) {
            // The level goes on without a reflection.
            Engine::Console::Error("LevelLightingSettings on '" + name() + "': the reflection cube map '" +
                                   key + "' cannot be read: " + error.what());
        }
    }
    return _reflection;
}

}  // namespace KalvoraGames::Graphics::Lighting

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Graphics::Lighting::LevelLightingSettings)
