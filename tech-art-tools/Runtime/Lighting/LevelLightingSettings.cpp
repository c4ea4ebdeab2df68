#include "tech-art-tools/Runtime/Lighting/LevelLightingSettings.h"

#include "engine/Assets/KeyedAssetStore.h"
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
    RenderSettings::SetCustomReflection(
        config.ReflectionCubeMap.key().empty() ? nullptr : Engine::Cubemap::Make(config.ReflectionCubeMap.key()));
    RenderSettings::SetFog(config.FogEnabled);
    RenderSettings::SetFogMode(config.FogMode);
    RenderSettings::SetFogColor(config.FogColor);
    RenderSettings::SetFogStartDistance(config.FogStartDistance);
    RenderSettings::SetFogEndDistance(config.FogEndDistance);
    RenderSettings::SetSubtractiveShadowColor(config.RealtimeShadowColor);
}

}  // namespace KalvoraGames::Graphics::Lighting

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Graphics::Lighting::LevelLightingSettings)
