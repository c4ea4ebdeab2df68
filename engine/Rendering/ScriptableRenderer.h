#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Rendering/RenderingData.h"

namespace Engine {

class RTHandle;
class ScriptableRenderContext;
class ScriptableRenderPass;
class ScriptableRendererFeature;

// Runs the features of a pipeline for one camera: every feature adds its passes, then sets
// them up; the passes run by event (ties in enqueue order), each with OnCameraSetup (on a
// pooled buffer submitted before it) and Execute. A failing pass ends the camera's passes
// and the failure goes to the caller.
class ScriptableRenderer {
public:
    explicit ScriptableRenderer(std::vector<std::shared_ptr<ScriptableRendererFeature>> features);

    void EnqueuePass(ScriptableRenderPass* pass) { _passes.push_back(pass); }
    // The camera's colour target for this camera's passes.
    const std::shared_ptr<RTHandle>& cameraColorTargetHandle() const noexcept { return _cameraColor; }

    void RenderCamera(ScriptableRenderContext& context, RenderingData& renderingData,
                      std::shared_ptr<RTHandle> cameraColor);

    const std::vector<std::shared_ptr<ScriptableRendererFeature>>& features() const noexcept {
        return _features;
    }

private:
    static void RunPass(ScriptableRenderPass& pass, ScriptableRenderContext& context,
                        RenderingData& renderingData);

    std::vector<std::shared_ptr<ScriptableRendererFeature>> _features;
    std::vector<ScriptableRenderPass*> _passes;
    std::shared_ptr<RTHandle> _cameraColor;
};

}  // namespace Engine
