#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Math/Vector2.h"
#include "engine/Rendering/ProfilingSampler.h"
#include "engine/Rendering/ScriptableRenderPass.h"
#include "tech-art-tools/Runtime/PostProcessing/DualFilterSettings.h"

namespace Engine {
class Material;
class RTHandle;
}  // namespace Engine

// A dual-filter blur of its source in place: PassesCount halvings down (material pass 1),
// then back up (pass 2), the last step writing into the source itself. Step 0 is the source;
// step i is the i-th halving, at least 1 pixel each way.
class DualFilterBlurPass final : public Engine::ScriptableRenderPass {
public:
    static constexpr const char* kBufferName = "BlurPass";

    void Setup(std::shared_ptr<Engine::RTHandle> srcHandle, const DualFilterSettings& blurSettings,
               std::shared_ptr<Engine::Material> blurMaterial, const std::string& samplerName);
    void OnCameraSetup(Engine::CommandBuffer& cmd, const Engine::RenderingData& renderingData) override;
    void Execute(Engine::ScriptableRenderContext& context, Engine::RenderingData& renderingData) override;

    // Frees steps 1..n (never the source) and forgets them.
    void ReleaseSteps();
    const std::vector<std::shared_ptr<Engine::RTHandle>>& steps() const noexcept { return _blurStepTextures; }

private:
    void Step(Engine::CommandBuffer& cmd, int from, int to, int pass, float offset);

    std::vector<std::shared_ptr<Engine::RTHandle>> _blurStepTextures;
    std::shared_ptr<Engine::RTHandle> _source;
    DualFilterSettings _blurSettings;
    std::shared_ptr<Engine::Material> _blurMaterial;
    Engine::Vector2 _halfPixel;
    std::unique_ptr<Engine::ProfilingSampler> _sampler;
};
