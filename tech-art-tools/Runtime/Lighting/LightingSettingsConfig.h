#pragma once

#include "engine/Math/Color.h"
#include "engine/Rendering/RenderSettings.h"
#include "engine/Serialization/AssetReference.h"

namespace Engine {
class FieldVisitor;
}

namespace KalvoraGames::Graphics::Lighting {

// A level's ambient light, environment reflection, fog and realtime shadow colour, as
// authored (content/config/assets/<Level>_LightingSettings.json).
struct LightingSettingsConfig {
    Engine::Color AmbientSkyColor{0, 0, 0, 0};
    Engine::Color AmbientEquatorColor{0, 0, 0, 0};
    Engine::Color AmbientGroundColor{0, 0, 0, 0};
    Engine::AmbientMode AmbientMode = Engine::AmbientMode::Trilight;
    // A cube-map key; empty for none.
    Engine::AssetReference ReflectionCubeMap;
    Engine::Color RealtimeShadowColor{0.09f, 0.09f, 0.31f, 1.0f};
    bool FogEnabled = false;
    Engine::Color FogColor{0, 0, 0, 0};
    float FogStartDistance = 0.0f;
    float FogEndDistance = 0.0f;
    Engine::FogMode FogMode = Engine::FogMode::Linear;

    void Visit(Engine::FieldVisitor& visitor);
};

}  // namespace KalvoraGames::Graphics::Lighting
