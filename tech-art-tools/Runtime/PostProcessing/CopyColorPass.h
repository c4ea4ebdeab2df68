#pragma once

#include <memory>
#include <string>

#include "engine/Rendering/ProfilingSampler.h"
#include "engine/Rendering/ScriptableRenderPass.h"

namespace Engine {
class RTHandle;
}

// Copies the camera's colour into the full copy, and the full copy into the downsampled one.
class CopyColorPass final : public Engine::ScriptableRenderPass {
public:
    static constexpr const char* kBufferName = "CopyColorBufferPass";

    void Setup(std::shared_ptr<Engine::RTHandle> destination,
               std::shared_ptr<Engine::RTHandle> downsampledHandle, const std::string& samplerName);
    void Execute(Engine::ScriptableRenderContext& context, Engine::RenderingData& renderingData) override;

private:
    std::shared_ptr<Engine::RTHandle> _colorBufferCopy;
    std::shared_ptr<Engine::RTHandle> _downsampledColorCopy;
    std::unique_ptr<Engine::ProfilingSampler> _sampler;
};
