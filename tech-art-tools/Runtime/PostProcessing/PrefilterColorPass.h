/*
 * Declares the render pass that starts the bloom by filtering the colour copy. The owner calls
 * Setup with the targets and material, and Execute later records the draw from those stored
 * values.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/Rendering/ProfilingSampler.h"
#include "engine/Rendering/ScriptableRenderPass.h"

namespace Engine {
class Material;
class RTHandle;
}  // namespace Engine

// Extracts the bright part of the source into the destination (material pass 0, "_Filter").
class PrefilterColorPass final : public Engine::ScriptableRenderPass {
public:
    static constexpr const char* kBufferName = "PrefilterColorsPass";

    // Replaces everything held from the previous call, so it can be repeated whenever the targets
    // change.
    void Setup(std::shared_ptr<Engine::RTHandle> sourceHandle,
               std::shared_ptr<Engine::RTHandle> destinationHandle,
               std::shared_ptr<Engine::Material> prefilterMaterial, const std::string& samplerName);
    void Execute(Engine::ScriptableRenderContext& context, Engine::RenderingData& renderingData) override;

private:
    // Shared ownership keeps the handles and material alive between Setup and Execute.
    std::shared_ptr<Engine::RTHandle> _destinationHandle;
    std::shared_ptr<Engine::RTHandle> _sourceHandle;
    std::shared_ptr<Engine::Material> _prefilterMaterial;
    std::unique_ptr<Engine::ProfilingSampler> _sampler;
};
