/*
 * Records a single blit from the source through the material into the destination. Setup must run
 * before Execute, which dereferences the handles, material and sampler stored there.
 */
#include "tech-art-tools/Runtime/PostProcessing/PrefilterColorPass.h"

#include "engine/Rendering/Material.h"
#include "engine/Rendering/RTHandle.h"
#include "tech-art-tools/Runtime/PostProcessing/PassUtilities.h"

void PrefilterColorPass::Setup(std::shared_ptr<Engine::RTHandle> sourceHandle,
                               std::shared_ptr<Engine::RTHandle> destinationHandle,
                               std::shared_ptr<Engine::Material> prefilterMaterial,
                               const std::string& samplerName) {
    _sourceHandle = std::move(sourceHandle);
    _destinationHandle = std::move(destinationHandle);
    _prefilterMaterial = std::move(prefilterMaterial);
    _sampler = std::make_unique<Engine::ProfilingSampler>(samplerName);
}

void PrefilterColorPass::Execute(Engine::ScriptableRenderContext& context,
                                 Engine::RenderingData& renderingData) {
    static_cast<void>(renderingData);
    // Capturing by reference is enough, since Record runs the lambda before it returns.
    PassUtilities::Record(context, kBufferName, *_sampler, [&](Engine::CommandBuffer& cmd) {
        const Engine::Vector2 scale = PassUtilities::ScaleOf(*_sourceHandle);
        // Must precede the blit, which draws into whatever target is bound.
        PassUtilities::ClearTarget(cmd, _destinationHandle);
        // The vector is scale in xy and offset in zw; an unscaled source gives (1, 1, 0, 0).
        cmd.BlitTexture(_sourceHandle, Engine::Vector4(scale.x, scale.y, 0.0f, 0.0f), *_prefilterMaterial, 0);
    });
}
