#pragma once

#include <memory>

#include "engine/Serialization/AssetReference.h"
#include "tech-art-tools/Runtime/PostProcessing/BloomResources.h"
#include "tech-art-tools/Runtime/PostProcessing/DualFilterSettings.h"

namespace Engine {
class FieldVisitor;
}

struct CustomBloomSettings {
    bool EnableBloom = false;
    // Authored as the key of a BloomResources asset, resolved when the feature is created.
    Engine::AssetReference ResourcesKey;
    std::shared_ptr<BloomResources> Resources;
    float HDRThreshold = 0.0f;
    float HDRSoftThreshold = 0.0f;
    float Intensity = 0.0f;
    bool UseLensDirt = false;
    float LensDirtIntensity = 0.0f;
    DualFilterSettings BlurSettings;

    void Visit(Engine::FieldVisitor& visitor);
};
