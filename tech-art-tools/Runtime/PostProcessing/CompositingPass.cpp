/*
 * Records the draw that puts the processed frame back on the camera's colour target. Setup has to
 * run before Execute, which uses the sampler, the material and the full copy without testing them
 * for null. Execute first settles the scale and orientation, then binds the extra textures and
 * blits the full copy last, so the shader finds them in place.
 */
#include "tech-art-tools/Runtime/PostProcessing/CompositingPass.h"

#include "engine/Rendering/Material.h"
#include "engine/Rendering/RTHandle.h"
#include "engine/Rendering/RenderingData.h"
#include "engine/Rendering/ScriptableRenderer.h"
#include "engine/Rendering/Shader.h"
#include "tech-art-tools/Runtime/PostProcessing/PassUtilities.h"

namespace {

// Looked up once at program start, so that no frame has to search by string.
const int kBloomTexture = Engine::Shader::PropertyToID("_BloomTexture");
const int kBlurredColorBuffer = Engine::Shader::PropertyToID("_BlurredColorBuffer");

}  // namespace

void CompositingPass::Setup(std::shared_ptr<Engine::RTHandle> blurredBloom,
                            std::shared_ptr<Engine::RTHandle> originalColorBuffer,
                            std::shared_ptr<Engine::RTHandle> blurredColorBuffer,
                            std::shared_ptr<Engine::Material> material, const std::string& samplerName) {
    m_blurredBloom = std::move(blurredBloom);
    m_originalColorBuffer = std::move(originalColorBuffer);
    m_blurredOriginalColorBuffer = std::move(blurredColorBuffer);
    m_material = std::move(material);
    _sampler = std::make_unique<Engine::ProfilingSampler>(samplerName);
}

void CompositingPass::Execute(Engine::ScriptableRenderContext& context,
                              Engine::RenderingData& renderingData) {
    PassUtilities::Record(context, kBufferName, *_sampler, [&](Engine::CommandBuffer& cmd) {
        const auto& camera = renderingData.cameraData.renderer->cameraColorTargetHandle();
        // Without bloom the bloom target is neither bound nor consulted: the full copy, made
        // the same way, gives the scale and the orientation.
        const bool bloom = m_material->IsKeywordEnabled("_CUSTOM_BLOOM") && m_blurredBloom;
        // The bloom handle is dereferenced only if the keyword is on and the handle is set, since
        // either can hold without the other.
        const Engine::RTHandle& reference = bloom ? *m_blurredBloom : *m_originalColorBuffer;
        const bool flipped = reference.isFlipped() != camera->isFlipped();
        const Engine::Vector2 scale = PassUtilities::ScaleOf(reference);
        // Load keeps what the camera's colour already holds, and Store keeps the result for
        // whatever is drawn next.
        cmd.SetRenderTargetCommand(camera, Engine::RenderBufferLoadAction::Load,
                                   Engine::RenderBufferStoreAction::Store);
        if (bloom) {
            cmd.SetGlobalTextureCommand(kBloomTexture, m_blurredBloom);
        }
        cmd.SetGlobalTextureCommand(kBlurredColorBuffer, m_blurredOriginalColorBuffer);
        // The first two numbers scale the coordinates and the last two shift them. With scale.y at
        // 0.5 the flipped form reads 0.5 at v = 0 and 0 at v = 1, the same range upside down; the
        // other form runs from 0 to 0.5.
        const Engine::Vector4 scaleBias = flipped ? Engine::Vector4(scale.x, -scale.y, 0.0f, scale.y)
                                                  : Engine::Vector4(scale.x, scale.y, 0.0f, 0.0f);
        cmd.BlitTexture(m_originalColorBuffer, scaleBias, *m_material, 0);
    });
}
