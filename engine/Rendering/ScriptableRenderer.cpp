/*
 * Draws one camera in two sweeps over the features, then a run over the passes they enqueued.
 * RenderCamera keeps the colour target and the pass pointers in members, so features reach them
 * through the renderer reference they are handed. The pointers do not own the passes: whoever
 * enqueues one keeps it alive until the call ends.
 */
#include "engine/Rendering/ScriptableRenderer.h"

#include <algorithm>

#include "engine/Rendering/PooledCommandBuffer.h"
#include "engine/Rendering/RTHandle.h"
#include "engine/Rendering/ScriptableRenderContext.h"
#include "engine/Rendering/ScriptableRenderPass.h"
#include "engine/Rendering/ScriptableRendererFeature.h"

namespace Engine {

ScriptableRenderer::ScriptableRenderer(std::vector<std::shared_ptr<ScriptableRendererFeature>> features)
    : _features(std::move(features)) {}

void ScriptableRenderer::RenderCamera(ScriptableRenderContext& context, RenderingData& renderingData,
                                      std::shared_ptr<RTHandle> cameraColor) {
    // The camera's handle and passes are this camera's only, whichever way the call ends.
    struct Reset {
        ScriptableRenderer& renderer;
        ~Reset() {
            renderer._passes.clear();
            renderer._cameraColor.reset();
        }
    } reset{*this};
    _cameraColor = std::move(cameraColor);
    // Drops whatever was enqueued since the last camera; only passes enqueued by the callbacks
    // below are run.
    _passes.clear();
    renderingData.cameraData.renderer = this;
    for (const auto& feature : _features) {
        feature->AddRenderPasses(*this, renderingData);
    }
    for (const auto& feature : _features) {
        feature->SetupRenderPasses(*this, renderingData);
    }
    // Sorted after both sweeps, so a pass whose event changes in SetupRenderPasses still lands in
    // its place.
    std::stable_sort(
        _passes.begin(), _passes.end(), [](const ScriptableRenderPass* a, const ScriptableRenderPass* b) {
            return static_cast<int>(a->renderPassEvent()) < static_cast<int>(b->renderPassEvent());
        });
    // The loop walks the vector itself, so a running pass must not enqueue another.
    for (ScriptableRenderPass* pass : _passes) {
        RunPass(*pass, context, renderingData);
    }
}

void ScriptableRenderer::RunPass(ScriptableRenderPass& pass, ScriptableRenderContext& context,
                                 RenderingData& renderingData) {
    {
        PooledCommandBuffer setup("OnCameraSetup");
        pass.OnCameraSetup(*setup, renderingData);
        // A pass that records nothing in OnCameraSetup causes no submission.
        if (!setup->commands().empty()) {
            context.ExecuteCommandBuffer(*setup);
        }
    }
    pass.Execute(context, renderingData);
}

}  // namespace Engine
