/*
 * Binds the lighting configuration's fields to their names in the asset. These strings are part of
 * the file format, so renaming one here also means renaming it in the authored files.
 */
#include "tech-art-tools/Runtime/Lighting/LightingSettingsConfig.h"

#include "engine/Serialization/FieldVisitor.h"

namespace KalvoraGames::Graphics::Lighting {

void LightingSettingsConfig::Visit(Engine::FieldVisitor& visitor) {
    visitor("AmbientSkyColor", AmbientSkyColor);
    visitor("AmbientEquatorColor", AmbientEquatorColor);
    visitor("AmbientGroundColor", AmbientGroundColor);
    // The mode is given as text through this table, so the authored word does not depend on the
    // enum's numbers; a new mode needs its own row.
    visitor("AmbientMode", AmbientMode,
            {{Engine::AmbientMode::Skybox, "Skybox"},
             {Engine::AmbientMode::Trilight, "Trilight"},
             {Engine::AmbientMode::Flat, "Flat"}});
    visitor("ReflectionCubeMap", ReflectionCubeMap);
    visitor("RealtimeShadowColor", RealtimeShadowColor);
    visitor("FogEnabled", FogEnabled);
    visitor("FogColor", FogColor);
    visitor("FogStartDistance", FogStartDistance);
    visitor("FogEndDistance", FogEndDistance);
    visitor("FogMode", FogMode,
            {{Engine::FogMode::Linear, "Linear"},
             {Engine::FogMode::Exponential, "Exponential"},
             {Engine::FogMode::ExponentialSquared, "ExponentialSquared"}});
}

}  // namespace KalvoraGames::Graphics::Lighting
