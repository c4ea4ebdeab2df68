#pragma once

#include <memory>

#include "engine/Serialization/AssetReference.h"

namespace Engine {
class FieldVisitor;
class Texture;
}  // namespace Engine

// The speed lines: drawn by the compositing shader, their amount from the global
// "_ActionLinesAmount" that the chase camera writes.
struct ActionLinesSettings {
    bool ActionLinesEnable = false;
    // Authored as a texture key, resolved when the feature is created.
    Engine::AssetReference NoiseTextureKey;
    std::shared_ptr<Engine::Texture> NoiseTexture;
    float MaskSize = 0.0f;
    float MaxAmount = 0.0f;
    float Distortion = 0.0f;
    float MaskSmooth = 0.0f;
    float MaxSpeed = 0.0f;
    float RadialScale = 0.0f;
    float LengthScale = 0.0f;

    void Visit(Engine::FieldVisitor& visitor);
};
