#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/Json.h"

namespace Engine {

class ScriptableRendererFeature;

// The render pipeline's asset: the renderer features it runs, in order, each with its
// authored settings. Authored as a configuration asset (content/config/assets/):
//   {"rendererFeatures": [{"type": "PostProcessRenderFeature", "fields": {...}}]}
// Features are made by type name (ZELVANE_REGISTER_RENDERER_FEATURE beside each class);
// Create() runs on each once its settings are read.
class RenderPipelineAsset {
public:
    using Factory = std::function<std::shared_ptr<ScriptableRendererFeature>()>;

    // Throws SerializationException naming the file and the feature for an unknown type or
    // a malformed setting.
    static RenderPipelineAsset Load(const Json& document, const std::string& file);
    static bool RegisterFeature(const std::string& typeName, Factory factory);
    // The asset of that key in the keyed asset store; null (logged) when it cannot be read.
    static std::shared_ptr<RenderPipelineAsset> FromContent(const std::string& key = kDefaultKey);

    static constexpr const char* kDefaultKey = "RenderPipelineAsset";

    const std::vector<std::shared_ptr<ScriptableRendererFeature>>& rendererFeatures() const noexcept {
        return _features;
    }
    void AddFeature(std::shared_ptr<ScriptableRendererFeature> feature) {
        _features.push_back(std::move(feature));
    }
    // Disposes every feature (their targets and materials).
    void Dispose();

private:
    std::vector<std::shared_ptr<ScriptableRendererFeature>> _features;
};

}  // namespace Engine

#define ZELVANE_REGISTER_RENDERER_FEATURE(Type, TypeName)                                                \
    [[maybe_unused]] static const bool ZELVANE_REGISTER_CONCAT(zelvaneFeatureRegistered_, __COUNTER__) = \
        ::Engine::RenderPipelineAsset::RegisterFeature(TypeName, [] { return std::make_shared<Type>(); })
