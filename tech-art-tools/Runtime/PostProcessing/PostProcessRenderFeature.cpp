/*
 * Keeps the post-processing's render targets, materials and passes in step with the settings and
 * the current camera. Create loads what the settings name and makes the passes, or drops them when
 * there are no bloom resources; hasPasses then gates the per-camera calls. SetupRenderPasses sizes
 * the targets, fills the materials and hands both to the passes, while AddRenderPasses queues the
 * enabled ones. Targets and materials are made on first use and stay until Dispose lets them go.
 */
#include "tech-art-tools/Runtime/PostProcessing/PostProcessRenderFeature.h"

#include <algorithm>
#include <cmath>

#include "engine/Assets/KeyedAssetStore.h"
#include "engine/Core/Console.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/RTHandle.h"
#include "engine/Rendering/RenderPipelineAsset.h"
#include "engine/Rendering/RenderingData.h"
#include "engine/Rendering/RenderingUtils.h"
#include "engine/Rendering/ScriptableRenderer.h"
#include "engine/Rendering/Shader.h"
#include "engine/Rendering/ShaderProgram.h"
#include "engine/Rendering/Texture2D.h"
#include "engine/Serialization/FieldVisitor.h"
#include "tech-art-tools/Runtime/PostProcessing/PostProcessAssets.h"

namespace {

// Looked up once at start-up, so the setup for each camera passes ids instead of names.
const int kFilter = Engine::Shader::PropertyToID("_Filter");
const int kCustomBloomLensDirtTexture = Engine::Shader::PropertyToID("_CustomBloomLensDirtTexture");
const int kCustomBloomParams = Engine::Shader::PropertyToID("_CustomBloomParams");

// Downsample is a right-shift count on a 32-bit int; a negative count or one of 32 or more would
// be undefined behaviour.
constexpr int kMaxDownsample = 31;

float GammaToLinear(float value) {
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

// Takes the handle by reference, so a reallocation replaces the caller's member. One mip-free,
// bilinear, clamped setup serves all the targets here.
bool Allocate(std::shared_ptr<Engine::RTHandle>& handle, const Engine::RenderTextureDescriptor& descriptor,
              const char* name) {
    return Engine::RenderingUtils::ReAllocateIfNeeded(handle, descriptor, Engine::FilterMode::Bilinear,
                                                      Engine::TextureWrapMode::Clamp, false, 1, 0.0f, name);
}

// Accepts a null handle and leaves null behind, so releasing twice does nothing the second time.
void Release(std::shared_ptr<Engine::RTHandle>& handle) {
    if (handle) {
        handle->Release();
    }
    handle.reset();
}

}  // namespace

void PostProcessRenderFeature::Visit(Engine::FieldVisitor& visitor) {
    visitor("RenderPassEvent", RenderPassEvent);
    visitor("Downsample", Downsample);
    visitor("NeedBlurColorBufferCopy", NeedBlurColorBufferCopy);
    visitor("CopyColorBufferBlurSettings", CopyColorBufferBlurSettings);
    visitor("CompositingShader", CompositingShaderName);
    visitor("CustomBloomSettings", CustomBloomSettings);
    visitor("ActionLinesSettings", ActionLinesSettings);
    // Corrected after the visit, so the shifts in SetupRenderPasses get a valid count: 40 becomes
    // 31 and -1 becomes 0.
    if (Downsample < 0 || Downsample > kMaxDownsample) {
        const int clamped = std::clamp(Downsample, 0, kMaxDownsample);
        Engine::Console::Warning("PostProcessRenderFeature: Downsample " + std::to_string(Downsample) +
                                 " is outside 0..31; " + std::to_string(clamped) + " is used");
        Downsample = clamped;
    }
}

// What the settings name by key is (re)loaded at each Create, so a reload reads it again;
// what code set directly (no key) is kept.
void PostProcessRenderFeature::ResolveAssets() {
    if (!CompositingShaderName.empty()) {
        CompositingShader = Engine::ShaderProgram::Find(CompositingShaderName);
    }
    if (CustomBloomSettings.ResourcesKey.IsSet()) {
        CustomBloomSettings.Resources = BloomResources::Load(CustomBloomSettings.ResourcesKey.key());
    }
    // A set key overwrites the texture even when loading fails, and NoiseTexture is then null.
    const std::string& noise = ActionLinesSettings.NoiseTextureKey.key();
    if (!noise.empty()) {
        ActionLinesSettings.NoiseTexture =
            PostProcessAssets::LoadTexture(noise, true, "PostProcessRenderFeature: the noise texture");
    }
}

void PostProcessRenderFeature::ReleaseBlurSteps() {
    // Either pass is null before the first Create and after a Create that found no bloom
    // resources.
    for (DualFilterBlurPass* pass : {_blurColorCopyPass.get(), _dualFilterPass.get()}) {
        if (pass != nullptr) {
            pass->ReleaseSteps();
        }
    }
}

void PostProcessRenderFeature::Create() {
    // A reload replaces the passes: their steps are freed first, or each reload would leak them.
    ReleaseBlurSteps();
    // Must come before the check below, since it may be what fills Resources.
    ResolveAssets();
    // Lets a reload warn once more if the lens dirt is still absent.
    _warnedNoLensDirt = false;
    // All five passes are dropped or made together, because hasPasses looks at _copyColorPass
    // alone and answers for the rest.
    if (!CustomBloomSettings.Resources) {
        _copyColorPass.reset();
        _blurColorCopyPass.reset();
        _prefilterColorPass.reset();
        _dualFilterPass.reset();
        _compositingPass.reset();
        Engine::Console::Warning(
            "PostProcessRenderFeature: no bloom resources are set; cameras render without "
            "post-processing");
        return;
    }
    _copyColorPass = std::make_unique<CopyColorPass>();
    _blurColorCopyPass = std::make_unique<DualFilterBlurPass>();
    _prefilterColorPass = std::make_unique<PrefilterColorPass>();
    _dualFilterPass = std::make_unique<DualFilterBlurPass>();
    _compositingPass = std::make_unique<CompositingPass>();
    for (Engine::ScriptableRenderPass* pass : std::initializer_list<Engine::ScriptableRenderPass*>{
             _copyColorPass.get(), _blurColorCopyPass.get(), _prefilterColorPass.get(), _dualFilterPass.get(),
             _compositingPass.get()}) {
        // The passes share one event, so the event cannot order them; AddRenderPasses queues them
        // in the order their data flows.
        pass->SetRenderPassEvent(RenderPassEvent);
    }
}

void PostProcessRenderFeature::AddRenderPasses(Engine::ScriptableRenderer& renderer,
                                               Engine::RenderingData& renderingData) {
    if (!hasPasses() || renderingData.cameraData.isPreviewCamera) {
        return;
    }
    // Comes first because the prefilter reads the colour copy that this pass fills.
    renderer.EnqueuePass(_copyColorPass.get());
    if (NeedBlurColorBufferCopy) {
        renderer.EnqueuePass(_blurColorCopyPass.get());
    }
    if (CustomBloomSettings.EnableBloom) {
        // The blur works in place on the texture the prefilter has just written, so these two go
        // together and in this order.
        renderer.EnqueuePass(_prefilterColorPass.get());
        renderer.EnqueuePass(_dualFilterPass.get());
    }
    // Comes last, as it combines the results of the passes queued before it.
    renderer.EnqueuePass(_compositingPass.get());
}

void PostProcessRenderFeature::SetupRenderPasses(Engine::ScriptableRenderer& renderer,
                                                 const Engine::RenderingData& renderingData) {
    static_cast<void>(renderer);
    // The same test as in AddRenderPasses, so a camera that gets no passes causes no allocation
    // either. Past it, Create has found bloom resources, which the next line dereferences.
    if (!hasPasses() || renderingData.cameraData.isPreviewCamera) {
        return;
    }
    const auto& bloomShader = CustomBloomSettings.Resources->BloomShader;
    if (!_bloomMaterial) {
        _bloomMaterial = std::make_shared<Engine::Material>(bloomShader);
    }
    // A second material of the same shader, so that the "_Filter" value written for the bloom does
    // not touch the colour-copy blur.
    if (!_colorCopyBlurMaterial) {
        _colorCopyBlurMaterial = std::make_shared<Engine::Material>(bloomShader);
    }
    if (!_compositingMaterial) {
        _compositingMaterial = std::make_shared<Engine::Material>(CompositingShader);
    }

    // Only size and colour format follow the camera. The targets are plain 2D colour images, so
    // they take one sample and no depth.
    const Engine::RenderTextureDescriptor& camera = renderingData.cameraData.cameraTargetDescriptor;
    Engine::RenderTextureDescriptor descriptor{};
    descriptor.width = camera.width;
    descriptor.height = camera.height;
    descriptor.colorFormat = camera.colorFormat;
    descriptor.msaaSamples = 1;
    descriptor.dimension = Engine::TextureDimension::Tex2D;
    descriptor.depthBufferBits = 0;
    // Allocated before the descriptor is shrunk, so this copy has the camera's full size.
    Allocate(_copyColorBufferHandle, descriptor, "_CopyColorHandle");

    // Each Downsample step halves both sides: 1920x1080 with 1 gives 960x540. The lower bound of 1
    // keeps a large shift from giving an empty target.
    descriptor.width = std::max(1, descriptor.width >> Downsample);
    descriptor.height = std::max(1, descriptor.height >> Downsample);
    // Made even when the blurred copy is switched off, because the copy and compositing passes are
    // handed it regardless.
    Allocate(_blurredColorCopyHandle, descriptor, "_BlurredCopyColorHandle");

    _compositingMaterial->SetKeyword("_CUSTOM_BLOOM", CustomBloomSettings.EnableBloom);
    if (CustomBloomSettings.EnableBloom) {
        // Gets the shrunk descriptor for the bloom target but the camera's full size for the
        // lens-dirt fit.
        SetupBloom(descriptor, camera.width, camera.height);
    }
    if (ActionLinesSettings.ActionLinesEnable) {
        SetupActionLines();
    }
    _compositingMaterial->SetKeyword("_CUSTOM_ACTIONLINES", ActionLinesSettings.ActionLinesEnable);
    _compositingMaterial->SetKeyword("_BLURRED_COLOR_BUFFERCOPY", NeedBlurColorBufferCopy);

    // Setup comes after every allocation, since Allocate may have put new handles into the members
    // and the passes would otherwise hold the old ones.
    _blurColorCopyPass->Setup(_blurredColorCopyHandle, CopyColorBufferBlurSettings, _colorCopyBlurMaterial,
                              "BlurColorCopyPass");
    _copyColorPass->Setup(_copyColorBufferHandle, _blurredColorCopyHandle, "CopyFrameBufferPass");
    // The bloom handle is null if bloom has not been enabled yet; the "_CUSTOM_BLOOM" keyword is
    // off in that case.
    _compositingPass->Setup(_bloomTextureHandle, _copyColorBufferHandle, _blurredColorCopyHandle,
                            _compositingMaterial, "CompositingPass");
}

std::shared_ptr<Engine::Texture> PostProcessRenderFeature::LensDirtTexture() {
    if (auto texture = CustomBloomSettings.Resources->LensDirtTexture) {
        return texture;
    }
    // This runs for each camera with bloom, so the flag keeps the warning from repeating every
    // frame.
    if (!_warnedNoLensDirt) {
        Engine::Console::Warning(
            "PostProcessRenderFeature: the bloom resources have no lens-dirt texture; no lens "
            "dirt is drawn");
        _warnedNoLensDirt = true;
    }
    // Made at the first need and reused; black adds nothing where the dirt is added to the image.
    if (!_blackTexture) {
        _blackTexture = Engine::Texture2D::Solid("Black", 0, 0, 0, 255);
    }
    return _blackTexture;
}

void PostProcessRenderFeature::SetupBloom(const Engine::RenderTextureDescriptor& downsampled, int cameraWidth,
                                          int cameraHeight) {
    Allocate(_bloomTextureHandle, downsampled, "_BloomPrefilteredHandle_");
    // Asked of the resources directly, because LensDirtTexture falls back to black and its result
    // cannot tell whether real dirt exists.
    const bool hasDirt = static_cast<bool>(CustomBloomSettings.Resources->LensDirtTexture);
    const auto dirt = LensDirtTexture();
    const Engine::Vector2 fit = hasDirt
                                    ? LensDirtFit(dirt->width(), dirt->height(), cameraWidth, cameraHeight)
                                    : Engine::Vector2(1.0f, 1.0f);
    _compositingMaterial->SetKeyword("_CUSTOM_LENSDIRT", CustomBloomSettings.UseLensDirt && hasDirt);
    _compositingMaterial->SetTexture(kCustomBloomLensDirtTexture, dirt);
    // Packed as x = dirt intensity, yz = dirt fit, w = bloom intensity; the compositing shader
    // must read the same layout.
    _compositingMaterial->SetVector(
        kCustomBloomParams,
        Engine::Vector4(CustomBloomSettings.LensDirtIntensity, fit.x, fit.y, CustomBloomSettings.Intensity));
    _bloomMaterial->SetVector(
        kFilter, FilterValues(CustomBloomSettings.HDRThreshold, CustomBloomSettings.HDRSoftThreshold));
    // Reads the full-size colour copy and writes the downsampled bloom texture, which the next
    // pass blurs in place. A 960x540 bloom texture with PassesCount 2 goes through 480x270 and
    // 240x135 and back.
    _prefilterColorPass->Setup(_copyColorBufferHandle, _bloomTextureHandle, _bloomMaterial,
                               "PrefilterColorsPass");
    _dualFilterPass->Setup(_bloomTextureHandle, CustomBloomSettings.BlurSettings, _bloomMaterial,
                           "DualFilterBlurPass");
}

void PostProcessRenderFeature::SetupActionLines() {
    const auto& s = ActionLinesSettings;
    // The settings are packed into two vectors whose component order is a contract with the
    // shader; the last component here is unused.
    _compositingMaterial->SetVector("_ActionLinesParams",
                                    Engine::Vector4(s.MaxSpeed, s.MaxAmount, s.Distortion, 0));
    _compositingMaterial->SetVector("_ActionLinesScaleParams",
                                    Engine::Vector4(s.RadialScale, s.LengthScale, s.MaskSize, s.MaskSmooth));
    _compositingMaterial->SetTexture("_ActionLinesNoise", s.NoiseTexture);
}

// Does the same for either value of disposing. The passes themselves stay, so hasPasses remains
// true and a later SetupRenderPasses makes targets and materials again.
void PostProcessRenderFeature::Dispose(bool disposing) {
    static_cast<void>(disposing);
    Release(_copyColorBufferHandle);
    Release(_blurredColorCopyHandle);
    Release(_bloomTextureHandle);
    ReleaseBlurSteps();
    _bloomMaterial.reset();
    _colorCopyBlurMaterial.reset();
    _compositingMaterial.reset();
}

// Packs the soft-threshold curve as (threshold, threshold - knee, 2 * knee, 0.25 / knee), so the
// shader need not derive it per pixel. Threshold 1 and soft threshold 0.5 give a knee of about
// 0.214 and so (1, 0.786, 0.428, 1.168). The 0.0001 keeps the last value finite when the knee is
// 0, where it becomes 2500.
Engine::Vector4 PostProcessRenderFeature::FilterValues(float threshold, float softThreshold) {
    const float knee = GammaToLinear(threshold * softThreshold);
    return {threshold, threshold - knee, 2.0f * knee, 0.25f / (knee + 0.0001f)};
}

Engine::Vector2 PostProcessRenderFeature::LensDirtFit(int textureWidth, int textureHeight, int cameraWidth,
                                                      int cameraHeight) {
    // Converted to float before dividing, as an integer division would turn 1920 / 1080 into 1.
    const float dirtAspect = static_cast<float>(textureWidth) / static_cast<float>(textureHeight);
    const float screenAspect = static_cast<float>(cameraWidth) / static_cast<float>(cameraHeight);
    // One axis keeps 1 and the other shrinks, so the texture is cropped and not stretched. A 2:1
    // texture on a square screen gives (0.5, 1) and shows half its width; a square one on
    // 1920x1080 gives (1, 0.5625).
    if (dirtAspect > screenAspect) {
        return {screenAspect / dirtAspect, 1.0f};
    }
    if (dirtAspect < screenAspect) {
        return {1.0f, dirtAspect / screenAspect};
    }
    return {1.0f, 1.0f};
}

ZELVANE_REGISTER_RENDERER_FEATURE(PostProcessRenderFeature, "PostProcessRenderFeature");
