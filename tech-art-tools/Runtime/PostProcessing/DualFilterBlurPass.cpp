/*
 * Blurs a texture in place by drawing it down a chain of smaller targets and back up again. Setup
 * stores the source and the settings, OnCameraSetup builds the chain for the source's size, and
 * Execute walks it, so they have to run in that order. Slot 0 of the chain is the source itself,
 * so the last upward step writes the blurred image over the input.
 */
#include "tech-art-tools/Runtime/PostProcessing/DualFilterBlurPass.h"

#include <algorithm>

#include "engine/Rendering/Material.h"
#include "engine/Rendering/RTHandle.h"
#include "engine/Rendering/RenderingUtils.h"
#include "engine/Rendering/Shader.h"
#include "tech-art-tools/Runtime/PostProcessing/PassUtilities.h"

namespace {

const int kDualFilterOffset = Engine::Shader::PropertyToID("_DualFilterOffset");

// size / 2^halvings, never below one pixel.
int Halved(int size, std::size_t halvings) {
    // Shifting a 32-bit int by 32 or more is undefined, and a shift by 31 already turns any
    // positive size into 0, hence the early answer. A size of 5 gives 2, then 1, and then stays at
    // 1.
    return halvings >= 31 ? 1 : std::max(1, size >> halvings);
}

}  // namespace

void DualFilterBlurPass::Setup(std::shared_ptr<Engine::RTHandle> srcHandle,
                               const DualFilterSettings& blurSettings,
                               std::shared_ptr<Engine::Material> blurMaterial,
                               const std::string& samplerName) {
    _source = std::move(srcHandle);
    _blurSettings = blurSettings;
    _blurMaterial = std::move(blurMaterial);
    _sampler = std::make_unique<Engine::ProfilingSampler>(samplerName);
}

void DualFilterBlurPass::ReleaseSteps() {
    // Step 0 is the source, which belongs to the feature: only the halvings are this pass's.
    for (std::size_t i = 1; i < _blurStepTextures.size(); ++i) {
        if (_blurStepTextures[i] && _blurStepTextures[i] != _source) {
            _blurStepTextures[i]->Release();
        }
    }
    _blurStepTextures.clear();
}

void DualFilterBlurPass::OnCameraSetup(Engine::CommandBuffer& cmd,
                                       const Engine::RenderingData& renderingData) {
    static_cast<void>(cmd);
    static_cast<void>(renderingData);
    // One slot more than the passes, for the source: 3 passes make 4 slots. A negative count is
    // taken as 0, which leaves the source alone, and Execute then draws nothing.
    const auto size = static_cast<std::size_t>(std::max(0, _blurSettings.PassesCount)) + 1;
    // Only a changed pass count drops the whole chain; otherwise the targets are kept from camera
    // to camera and reallocated where needed.
    if (!_blurStepTextures.empty() && _blurStepTextures.size() != size) {
        ReleaseSteps();
    }
    if (_blurStepTextures.empty()) {
        _blurStepTextures.assign(size, nullptr);
    }
    // Set again each time, because Setup may have brought another source since the chain was
    // built.
    _blurStepTextures[0] = _source;
    Engine::RenderTextureDescriptor descriptor;
    descriptor.colorFormat = _source->descriptor().colorFormat;
    descriptor.dimension = Engine::TextureDimension::Tex2D;
    descriptor.msaaSamples = 1;
    for (std::size_t i = 1; i < size; ++i) {
        // Each size is worked out from the source, not from the step before: 1920 by 1080 gives
        // 960 by 540 at step 1 and 480 by 270 at step 2.
        descriptor.width = Halved(_source->width(), i);
        descriptor.height = Halved(_source->height(), i);
        Engine::RenderingUtils::ReAllocateIfNeeded(
            _blurStepTextures[i], descriptor, Engine::FilterMode::Bilinear, Engine::TextureWrapMode::Clamp,
            false, 1, 0.0f, "_BlurStep_" + std::to_string(i));
    }
}

void DualFilterBlurPass::Step(Engine::CommandBuffer& cmd, int from, int to, int pass, float offset) {
    const auto& source = _blurStepTextures[static_cast<std::size_t>(from)];
    // Half a pixel of the texture being read, in coordinates from 0 to 1: a width of 960 gives 0.5
    // / 960, about 0.00052.
    _halfPixel = Engine::Vector2(0.5f / static_cast<float>(source->width()),
                                 0.5f / static_cast<float>(source->height()));
    _blurMaterial->SetVector(kDualFilterOffset,
                             Engine::Vector4(offset * _halfPixel.x, offset * _halfPixel.y, 1, 1));
    PassUtilities::ClearTarget(cmd, _blurStepTextures[static_cast<std::size_t>(to)]);
    const Engine::Vector2 scale = PassUtilities::ScaleOf(*source);
    cmd.BlitTexture(source, Engine::Vector4(scale.x, scale.y, 0.0f, 0.0f), *_blurMaterial, pass);
}

void DualFilterBlurPass::Execute(Engine::ScriptableRenderContext& context,
                                 Engine::RenderingData& renderingData) {
    static_cast<void>(renderingData);
    const int passes = static_cast<int>(_blurStepTextures.size()) - 1;
    if (passes < 1) {
        return;
    }
    PassUtilities::Record(context, kBufferName, *_sampler, [&](Engine::CommandBuffer& cmd) {
        const auto offset = static_cast<float>(_blurSettings.BlurOffset);
        // With 3 passes, material pass 1 draws 0 to 1, 1 to 2 and 2 to 3; material pass 2 then
        // draws 3 to 2, 2 to 1 and 1 to 0, clearing each downward image before drawing over it.
        for (int i = 1; i <= passes; ++i) {
            Step(cmd, i - 1, i, 1, offset);
        }
        for (int j = passes - 1; j >= 0; --j) {
            Step(cmd, j + 1, j, 2, offset);
        }
    });
}
