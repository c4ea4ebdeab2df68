#pragma once

#include <memory>
#include <string>

#include "engine/Rendering/ProfilingSampler.h"
#include "engine/Rendering/ScriptableRenderPass.h"

namespace Engine {
class Material;
class RTHandle;
}  // namespace Engine

// Draws the full copy back onto the camera's colour through the compositing shader, with the
// bloom (while "_CUSTOM_BLOOM" is on) and the downsampled copy as global textures.
class CompositingPass final : public Engine::ScriptableRenderPass {
public:
    static constexpr const char* kBufferName = "DrawFullScreenTriangleCmd";

    void Setup(std::shared_ptr<Engine::RTHandle> blurredBloom,
               std::shared_ptr<Engine::RTHandle> originalColorBuffer,
               std::shared_ptr<Engine::RTHandle> blurredColorBuffer,
               std::shared_ptr<Engine::Material> material, const std::string& samplerName);
    void Execute(Engine::ScriptableRenderContext& context, Engine::RenderingData& renderingData) override;

private:
    std::shared_ptr<Engine::Material> m_material;
    std::shared_ptr<Engine::RTHandle> m_blurredBloom;
    std::shared_ptr<Engine::RTHandle> m_originalColorBuffer;
    std::shared_ptr<Engine::RTHandle> m_blurredOriginalColorBuffer;
    std::unique_ptr<Engine::ProfilingSampler> _sampler;
};
