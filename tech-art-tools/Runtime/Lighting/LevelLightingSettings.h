#pragma once

#include <memory>
#include <string>

#include "engine/Scene/Component.h"
#include "engine/Serialization/AssetRef.h"
#include "tech-art-tools/Runtime/Lighting/LightingSettingsConfig.h"

namespace Engine {
class Cubemap;
}

namespace KalvoraGames::Graphics::Lighting {

// Copies its level's lighting asset into the engine's global render settings when it starts
// and whenever its values are validated again. Every value is written each time; nothing is
// restored when the component goes: the next level's settings overwrite these. The
// reflection's key names an image of six cube faces (Engine::Cubemap) in the keyed store.
class LevelLightingSettings final : public Engine::Component {
public:
    // The asset read at start; null when the field is empty (then nothing is applied).
    const std::shared_ptr<const LightingSettingsConfig>& Config() const { return _config; }
    void SetConfig(std::shared_ptr<const LightingSettingsConfig> config) { _config = std::move(config); }

    void Visit(Engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void OnValidate() override { TryApplyLightingSettings(); }

private:
    void TryApplyLightingSettings();
    // The asset's cube map, read once per key; null for none or one that cannot be read
    // (logged, naming the key).
    std::shared_ptr<Engine::Cubemap> Reflection(const std::string& key);

    Engine::AssetRef<LightingSettingsConfig> lightingSettingsConfig;
    std::shared_ptr<const LightingSettingsConfig> _config;
    std::string _reflectionKey;
    std::shared_ptr<Engine::Cubemap> _reflection;
};

}  // namespace KalvoraGames::Graphics::Lighting
