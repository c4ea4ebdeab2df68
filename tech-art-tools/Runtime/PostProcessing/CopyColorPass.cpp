/*
 * Records two bilinear blits in one command buffer, from the camera's colour to the full copy and
 * from there to the downsampled copy. Their order matters, because the second reads what the first
 * has just written. Setup has to supply both targets and the sampler's name before Execute runs.
 */
#include "tech-art-tools/Runtime/PostProcessing/CopyColorPass.h"

#include "engine/Rendering/RTHandle.h"
#include "engine/Rendering/RenderingData.h"
#include "engine/Rendering/ScriptableRenderer.h"
#include "tech-art-tools/Runtime/PostProcessing/PassUtilities.h"

void CopyColorPass::Setup(std::shared_ptr<Engine::RTHandle> destination,
                          std::shared_ptr<Engine::RTHandle> downsampledHandle,
                          const std::string& samplerName) {
    _colorBufferCopy = std::move(destination);
    _downsampledColorCopy = std::move(downsampledHandle);
    _sampler = std::make_unique<Engine::ProfilingSampler>(samplerName);
}

void CopyColorPass::Execute(Engine::ScriptableRenderContext& context, Engine::RenderingData& renderingData) {
    PassUtilities::Record(context, kBufferName, *_sampler, [&](Engine::CommandBuffer& cmd) {
        const auto& camera = renderingData.cameraData.renderer->cameraColorTargetHandle();
        const Engine::Vector2 scale = PassUtilities::ScaleOf(*camera);
        const Engine::Vector4 scaleBias(scale.x, scale.y, 0.0f, 0.0f);
        // The blit takes no destination argument, so its target has to be prepared first; the same
        // pairing is repeated for the downsampled copy.
        PassUtilities::ClearTarget(cmd, _colorBufferCopy);
        cmd.BlitTextureBilinear(camera, scaleBias);
        PassUtilities::ClearTarget(cmd, _downsampledColorCopy);
        cmd.BlitTextureBilinear(_colorBufferCopy, scaleBias);
    });
}
