#pragma once

#include <memory>
#include <string>

#include "engine/Math/Vector2.h"
#include "engine/Math/Vector4.h"
#include "engine/Rendering/RenderPassEvent.h"
#include "engine/Rendering/RenderTextureDescriptor.h"
#include "engine/Rendering/ScriptableRendererFeature.h"
#include "tech-art-tools/Runtime/PostProcessing/ActionLinesSettings.h"
#include "tech-art-tools/Runtime/PostProcessing/CompositingPass.h"
#include "tech-art-tools/Runtime/PostProcessing/CopyColorPass.h"
#include "tech-art-tools/Runtime/PostProcessing/CustomBloomSettings.h"
#include "tech-art-tools/Runtime/PostProcessing/DualFilterBlurPass.h"
#include "tech-art-tools/Runtime/PostProcessing/DualFilterSettings.h"
#include "tech-art-tools/Runtime/PostProcessing/PrefilterColorPass.h"

namespace Engine {
class Material;
class RTHandle;
class ShaderProgram;
class Texture;
}  // namespace Engine

// The post-processing of the race: per camera (preview cameras excepted) it copies the
// colour, optionally blurs a downsampled copy, extracts and blurs the bloom, and composites
// the copy back with bloom, lens dirt, the blurred copy and the speed lines. All cameras share
// one set of targets, reallocated only when a camera's size or format or Downsample changes.
class PostProcessRenderFeature final : public Engine::ScriptableRendererFeature {
public:
    Engine::RenderPassEvent RenderPassEvent = Engine::RenderPassEvent::AfterRenderingTransparents;
    int Downsample = 1;
    bool NeedBlurColorBufferCopy = false;
    DualFilterSettings CopyColorBufferBlurSettings;
    // Authored as a shader name.
    std::string CompositingShaderName;
    std::shared_ptr<Engine::ShaderProgram> CompositingShader;
    ::CustomBloomSettings CustomBloomSettings;
    ::ActionLinesSettings ActionLinesSettings;

    void Create() override;
    void AddRenderPasses(Engine::ScriptableRenderer& renderer, Engine::RenderingData& renderingData) override;
    void SetupRenderPasses(Engine::ScriptableRenderer& renderer,
                           const Engine::RenderingData& renderingData) override;
    void Dispose(bool disposing) override;
    void Visit(Engine::FieldVisitor& visitor) override;

    // "_Filter" of the prefilter: the knee is the linear value of threshold x soft threshold.
    static Engine::Vector4 FilterValues(float threshold, float softThreshold);
    // How the lens dirt fits a camera of that size (full size, not downsampled).
    static Engine::Vector2 LensDirtFit(int textureWidth, int textureHeight, int cameraWidth,
                                       int cameraHeight);

    // What the feature holds, for tests and the renderer.
    bool hasPasses() const noexcept { return static_cast<bool>(_copyColorPass); }
    const std::shared_ptr<Engine::RTHandle>& copyColorBufferHandle() const { return _copyColorBufferHandle; }
    const std::shared_ptr<Engine::RTHandle>& bloomTextureHandle() const { return _bloomTextureHandle; }
    const std::shared_ptr<Engine::RTHandle>& blurredColorCopyHandle() const {
        return _blurredColorCopyHandle;
    }
    const std::shared_ptr<Engine::Material>& compositingMaterial() const { return _compositingMaterial; }
    const std::shared_ptr<Engine::Material>& bloomMaterial() const { return _bloomMaterial; }
    const std::shared_ptr<Engine::Material>& colorCopyBlurMaterial() const { return _colorCopyBlurMaterial; }
    DualFilterBlurPass* bloomBlurPass() const { return _dualFilterPass.get(); }
    DualFilterBlurPass* copyBlurPass() const { return _blurColorCopyPass.get(); }

private:
    void ResolveAssets();
    void ReleaseBlurSteps();
    void SetupBloom(const Engine::RenderTextureDescriptor& downsampled, int cameraWidth, int cameraHeight);
    void SetupActionLines();
    std::shared_ptr<Engine::Texture> LensDirtTexture();

    std::unique_ptr<CopyColorPass> _copyColorPass;
    std::unique_ptr<DualFilterBlurPass> _blurColorCopyPass;
    std::unique_ptr<PrefilterColorPass> _prefilterColorPass;
    std::unique_ptr<DualFilterBlurPass> _dualFilterPass;
    std::unique_ptr<CompositingPass> _compositingPass;
    std::shared_ptr<Engine::Material> _compositingMaterial;
    std::shared_ptr<Engine::Material> _bloomMaterial;
    std::shared_ptr<Engine::Material> _colorCopyBlurMaterial;
    std::shared_ptr<Engine::RTHandle> _copyColorBufferHandle;
    std::shared_ptr<Engine::RTHandle> _bloomTextureHandle;
    std::shared_ptr<Engine::RTHandle> _blurredColorCopyHandle;
    std::shared_ptr<Engine::Texture> _blackTexture;
    bool _warnedNoLensDirt = false;
};
