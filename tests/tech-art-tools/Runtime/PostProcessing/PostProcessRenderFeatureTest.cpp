/*
 * Tests the post-processing feature without drawing: its passes record into a context that logs,
 * and the checks read that log, the submitted blits, the sizes of the render targets and the
 * values on the materials. MakeFeature prepares a feature with its passes, and CameraRun sends a
 * camera through it as often as a test needs. Tests keep the feature pointer and change its
 * settings between runs, so one feature's targets and materials carry over from run to run.
 * Changes to the resources need another Create, while the other settings changed here take effect
 * at the next run.
 */
#include "tech-art-tools/Runtime/PostProcessing/PostProcessRenderFeature.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Rendering/CommandBufferPool.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/RTHandle.h"
#include "engine/Rendering/RenderPipelineAsset.h"
#include "engine/Rendering/RenderingData.h"
#include "engine/Rendering/ScriptableRenderContext.h"
#include "engine/Rendering/ScriptableRenderer.h"
#include "engine/Rendering/Shader.h"
#include "engine/Rendering/ShaderProgram.h"
#include "engine/Rendering/Texture2D.h"
#include "engine/Serialization/JsonReader.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/TestEngine.h"

namespace {

using Engine::RTHandle;
using Engine::Vector2;
using Engine::Vector4;

// The image has a size but no pixels, which is enough here because the tests use the texture for
// its proportions.
std::shared_ptr<Engine::Texture2D> SizedTexture(int width, int height) {
    return std::make_shared<Engine::Texture2D>("Dirt", Engine::PngImage{width, height, {}});
}

// The feature as the pipeline asset makes it, with shaders that are only named (nothing is
// drawn: the passes record into a context that logs).
std::shared_ptr<PostProcessRenderFeature> MakeFeature(bool bloom = true, bool blurCopy = true,
                                                      bool lines = true) {
    auto feature = std::make_shared<PostProcessRenderFeature>();
    auto resources = std::make_shared<BloomResources>();
    // Three empty passes, as many as the content's bloom shader has; the blur draws with passes 1
    // and 2, so fewer would leave it without one.
    resources->BloomShader =
        std::make_shared<Engine::ShaderProgram>("Bloom", std::vector<Engine::ShaderProgram::Pass>(3));
    resources->LensDirtTexture = SizedTexture(1024, 1024);
    feature->CustomBloomSettings.Resources = resources;
    feature->CustomBloomSettings.EnableBloom = bloom;
    feature->CustomBloomSettings.HDRThreshold = 1.0f;
    feature->CustomBloomSettings.HDRSoftThreshold = 0.5f;
    feature->CustomBloomSettings.UseLensDirt = true;
    feature->NeedBlurColorBufferCopy = blurCopy;
    feature->ActionLinesSettings.ActionLinesEnable = lines;
    feature->CompositingShader =
        std::make_shared<Engine::ShaderProgram>("Compositing", std::vector<Engine::ShaderProgram::Pass>(1));
    // Create comes after the settings because it makes no passes while the bloom resources are
    // null.
    feature->Create();
    return feature;
}

// One camera through the feature; the context logs what the passes submitted.
struct CameraRun {
    explicit CameraRun(std::shared_ptr<PostProcessRenderFeature> f)
        : feature(std::move(f)), renderer({feature}) {}

    void Run(int width, int height, bool preview = false) {
        Engine::RenderTextureDescriptor descriptor;
        descriptor.width = width;
        descriptor.height = height;
        descriptor.colorFormat = Engine::RenderTextureFormat::ARGBHalf;
        descriptor.dimension = Engine::TextureDimension::Tex2D;
        // The target is kept while the size stays the same, so a flip set on it by a test survives
        // into the next run. A new size replaces it with a fresh one.
        if (!camera || camera->descriptor().width != width || camera->descriptor().height != height) {
            camera = std::make_shared<RTHandle>("_CameraColorAttachment");
            camera->Allocate(descriptor, {}, "_CameraColorAttachment");
        }
        Engine::RenderingData data;
        data.cameraData.isPreviewCamera = preview;
        data.cameraData.cameraTargetDescriptor = descriptor;
        // Clearing first means the log describes the latest run alone, which lets tests compare it
        // whole.
        context.ClearLog();
        renderer.RenderCamera(context, data, camera);
    }
    // Returns the logged lines that start with the prefix, in order; rfind with position 0 can
    // match nowhere but at the start of a line.
    std::vector<std::string> Lines(const std::string& prefix) const {
        std::vector<std::string> found;
        std::copy_if(context.log().begin(), context.log().end(), std::back_inserter(found),
                     [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
        return found;
    }
    // Picks the blits out of the submitted commands in order and skips the other kinds. The
    // compositing blit is the last, which is why tests take back().
    std::vector<Engine::CommandBuffer::Blit> Blits() const {
        std::vector<Engine::CommandBuffer::Blit> blits;
        for (const auto& command : context.submitted()) {
            if (const auto* blit = std::get_if<Engine::CommandBuffer::Blit>(&command)) {
                blits.push_back(*blit);
            }
        }
        return blits;
    }

    // Must stay declared before renderer: the renderer's initializer reads this member, and the
    // constructor's argument has already been moved from by then.
    std::shared_ptr<PostProcessRenderFeature> feature;
    Engine::ScriptableRenderer renderer;
    Engine::ScriptableRenderContext context{false};
    std::shared_ptr<RTHandle> camera;
};

// Counts messages, not occurrences: a message that holds the text twice adds one.
int Mentions(const Testing::ConsoleCapture& console, const std::string& text) {
    int count = 0;
    for (const std::string& message : console.Messages()) {
        count += message.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

void ExpectSize(const std::shared_ptr<RTHandle>& handle, int width, int height) {
    // The assertion leaves just this helper, which keeps a null handle from being dereferenced
    // below; the calling test carries on.
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->descriptor().width, width) << handle->name();
    EXPECT_EQ(handle->descriptor().height, height) << handle->name();
}

// The default tolerance suits expected values rounded to three or four decimals. Comparisons of
// much smaller numbers need to pass their own.
void ExpectVector(const Vector4& actual, const Vector4& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
    EXPECT_NEAR(actual.w, expected.w, tolerance);
}

// Covers the chain of target sizes: the copy has the camera's size, the bloom and blurred-copy
// targets are smaller by the downsample, and each blur step halves the one before it.
TEST(PostProcessRenderFeatureTest, TargetsAndBlurStepsHaveTheirSizes) {
    struct Case {
        int width, height, downsample, passes;
        Vector2 copy, half;
        std::vector<Vector2> steps;
    };
    // With downsample 1, 1920x1080 becomes 960x540 and two passes go on to 480x270 and 240x135.
    // Downsample 11 would divide 1920 by 2048 and give 0, so sizes stop at 1. With no passes, no
    // step is added.
    const Case cases[] = {
        {1920, 1080, 1, 2, {1920, 1080}, {960, 540}, {{480, 270}, {240, 135}}},
        {1080, 1920, 1, 2, {1080, 1920}, {540, 960}, {{270, 480}, {135, 240}}},
        {1920, 1080, 0, 2, {1920, 1080}, {1920, 1080}, {{960, 540}, {480, 270}}},
        {1920, 1080, 11, 2, {1920, 1080}, {1, 1}, {{1, 1}, {1, 1}}},
        {1920, 1080, 1, 0, {1920, 1080}, {960, 540}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " downsample " +
                     std::to_string(c.downsample) + " passes " + std::to_string(c.passes));
        auto feature = MakeFeature();
        feature->Downsample = c.downsample;
        feature->CustomBloomSettings.BlurSettings.PassesCount = c.passes;
        CameraRun run(feature);
        run.Run(c.width, c.height);
        ExpectSize(feature->copyColorBufferHandle(), static_cast<int>(c.copy.x), static_cast<int>(c.copy.y));
        EXPECT_EQ(feature->copyColorBufferHandle()->name(), "_CopyColorHandle");
        ExpectSize(feature->blurredColorCopyHandle(), static_cast<int>(c.half.x), static_cast<int>(c.half.y));
        EXPECT_EQ(feature->blurredColorCopyHandle()->name(), "_BlurredCopyColorHandle");
        ExpectSize(feature->bloomTextureHandle(), static_cast<int>(c.half.x), static_cast<int>(c.half.y));
        EXPECT_EQ(feature->bloomTextureHandle()->name(), "_BloomPrefilteredHandle_");
        const auto& steps = feature->bloomBlurPass()->steps();
        // The list of steps starts with the bloom target itself as the source, so it is one longer
        // than the number of passes and the table's entry i is found at i + 1.
        ASSERT_EQ(steps.size(), c.steps.size() + 1);
        EXPECT_EQ(steps[0], feature->bloomTextureHandle());
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            ExpectSize(steps[i + 1], static_cast<int>(c.steps[i].x), static_cast<int>(c.steps[i].y));
            EXPECT_EQ(steps[i + 1]->name(), "_BlurStep_" + std::to_string(i + 1));
        }
        // The bloom blur's draws: 2 per halving, none without halvings.
        const auto bloomBlits =
            std::count_if(run.context.log().begin(), run.context.log().end(), [](const std::string& l) {
                // Blits are logged as shader name and pass number. Pass 0 is left out because it
                // is the prefilter's draw; two bloom passes then give 2 * 2 + 4 = 8 lines.
                return l.find("Bloom#1") != std::string::npos || l.find("Bloom#2") != std::string::npos;
            });
        // The copy blur (2 passes) adds 4 of its own.
        EXPECT_EQ(bloomBlits, 2 * c.passes + 4);
    }
}

TEST(PostProcessRenderFeatureTest, TheFirstDownStepOffsetIsHalfATexelOfTheBloomTarget) {
    // The copy blur is switched off because it draws with the same shader passes, and its offsets
    // would mix with those of the bloom blur.
    auto feature = MakeFeature(true, false, false);
    CameraRun run(feature);
    run.Run(1920, 1080);
    std::vector<Vector4> offsets;
    for (const auto& blit : run.Blits()) {
        if (blit.pass == 1 && blit.values) {
            offsets.push_back(blit.values->vectors.at(Engine::Shader::PropertyToID("_DualFilterOffset")));
        }
    }
    ASSERT_EQ(offsets.size(), 2u);
    // The first step reads the 960x540 bloom target and the second reads the 480x270 step, so the
    // offsets are half a texel of each source. The tight tolerance matters: 0.5/960 is about
    // 0.0005, and the default of 0.001 would accept even zero.
    ExpectVector(offsets[0], {0.5f / 960.0f, 0.5f / 540.0f, 1, 1}, 1e-7f);
    ExpectVector(offsets[1], {0.5f / 480.0f, 0.5f / 270.0f, 1, 1}, 1e-7f);
}

TEST(PostProcessRenderFeatureTest, AChangeOfPassesReleasesTheOldStepsButNeverTheSource) {
    auto feature = MakeFeature();
    CameraRun run(feature);
    run.Run(1920, 1080);
    // A copy of the list, not a reference: it keeps the old handles within reach after the pass
    // has replaced its steps, so their release can be checked.
    const auto oldSteps = feature->bloomBlurPass()->steps();
    feature->CustomBloomSettings.BlurSettings.PassesCount = 3;
    run.Run(1920, 1080);
    EXPECT_FALSE(oldSteps[1]->isAllocated());
    EXPECT_FALSE(oldSteps[2]->isAllocated());
    EXPECT_TRUE(feature->bloomTextureHandle()->isAllocated());
    // A count of 1 shows that the source was kept throughout, not released and allocated again
    // along with the steps.
    EXPECT_EQ(feature->bloomTextureHandle()->allocationCount(), 1);
    const auto& steps = feature->bloomBlurPass()->steps();
    ASSERT_EQ(steps.size(), 4u);
    // The third halving takes 240x135 to 120x67, as the odd height is rounded down.
    ExpectSize(steps[3], 120, 67);
    // The same size again reallocates nothing.
    run.Run(1920, 1080);
    EXPECT_EQ(feature->copyColorBufferHandle()->allocationCount(), 1);
    EXPECT_EQ(steps[3]->allocationCount(), 1);
}

TEST(PostProcessRenderFeatureTest, FilterValuesAndLensDirtFit) {
    struct FilterCase {
        float threshold, soft;
        Vector4 expected;
    };
    // In each row the expected numbers follow from a knee k: y is x - k, z is 2k and w is about
    // 0.25 / (k + 0.0001). The first row has k = 0.214, giving 0.786, 0.428 and 1.167. With
    // softness 0 the knee is 0, and w stays finite at 2500.
    for (const FilterCase& c : {FilterCase{1.0f, 0.5f, {1.0f, 0.786f, 0.428f, 1.167f}},
                                FilterCase{0.8f, 0.5f, {0.8f, 0.6671f, 0.2658f, 1.8797f}},
                                FilterCase{0.8f, 0.0f, {0.8f, 0.8f, 0.0f, 2500.0f}}}) {
        SCOPED_TRACE(std::to_string(c.threshold) + " soft " + std::to_string(c.soft));
        ExpectVector(PostProcessRenderFeature::FilterValues(c.threshold, c.soft), c.expected);
    }
    struct FitCase {
        int width, height;
        Vector2 expected;
    };
    // The fit scales one axis so the texture covers a 16:9 screen undistorted, cropping the rest.
    // A square texture keeps its width and uses 9/16 of its height; one four times as wide as high
    // uses (16/9) / 4 = 4/9 of its width.
    for (const FitCase& c : {FitCase{1024, 1024, {1.0f, 9.0f / 16.0f}},
                             FitCase{2048, 512, {4.0f / 9.0f, 1.0f}}, FitCase{1920, 1080, {1.0f, 1.0f}}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const Vector2 fit = PostProcessRenderFeature::LensDirtFit(c.width, c.height, 1920, 1080);
        EXPECT_NEAR(fit.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(fit.y, c.expected.y, 1e-5f);
    }
    auto feature = MakeFeature();
    feature->CustomBloomSettings.LensDirtIntensity = 2.0f;
    feature->CustomBloomSettings.Intensity = 0.7f;
    CameraRun run(feature);
    run.Run(1920, 1080);
    // The vector packs the dirt intensity, the fit's x and y, and the bloom intensity. The 0.5625
    // is the 9/16 of the square texture that MakeFeature sets.
    ExpectVector(feature->compositingMaterial()->GetVector("_CustomBloomParams"),
                 {2.0f, 1.0f, 0.5625f, 0.7f});
    ExpectVector(feature->bloomMaterial()->GetVector("_Filter"), {1.0f, 0.786f, 0.428f, 1.167f});
}

TEST(PostProcessRenderFeatureTest, PassesRunInOrderForEachCombinationOfSwitches) {
    struct Case {
        bool bloom, blurCopy;
        std::vector<std::string> samplers;
        std::vector<std::string> keywords;
    };
    // Action lines stay on in all four rows, so their keyword is always expected. Keywords are
    // compared in the order the material gives them, which is alphabetical here.
    const Case cases[] = {
        {true,
         true,
         {"begin CopyFrameBufferPass", "begin BlurColorCopyPass", "begin PrefilterColorsPass",
          "begin DualFilterBlurPass", "begin CompositingPass"},
         {"_BLURRED_COLOR_BUFFERCOPY", "_CUSTOM_ACTIONLINES", "_CUSTOM_BLOOM", "_CUSTOM_LENSDIRT"}},
        {true,
         false,
         {"begin CopyFrameBufferPass", "begin PrefilterColorsPass", "begin DualFilterBlurPass",
          "begin CompositingPass"},
         {"_CUSTOM_ACTIONLINES", "_CUSTOM_BLOOM", "_CUSTOM_LENSDIRT"}},
        {false,
         true,
         {"begin CopyFrameBufferPass", "begin BlurColorCopyPass", "begin CompositingPass"},
         {"_BLURRED_COLOR_BUFFERCOPY", "_CUSTOM_ACTIONLINES"}},
        {false, false, {"begin CopyFrameBufferPass", "begin CompositingPass"}, {"_CUSTOM_ACTIONLINES"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("bloom ") + (c.bloom ? "on" : "off") + ", copy blur " +
                     (c.blurCopy ? "on" : "off"));
        CameraRun run(MakeFeature(c.bloom, c.blurCopy));
        run.Run(1920, 1080);
        EXPECT_EQ(run.Lines("begin"), c.samplers);
        const auto& keywords = run.feature->compositingMaterial()->values().keywords;
        EXPECT_EQ(std::vector<std::string>(keywords.begin(), keywords.end()), c.keywords);
        // As many ends as begins means no pass left its profiling scope open, and the pool check
        // after it shows that the command buffers were given back.
        EXPECT_EQ(run.Lines("end").size(), c.samplers.size());
        EXPECT_EQ(Engine::CommandBufferPool::outstanding(), 0);
    }
    // Without bloom or copy blur, the whole record.
    CameraRun run(MakeFeature(false, false));
    run.Run(1920, 1080);
    // With the copy blur off, the blurred target still gets a plain copy of the colour, so
    // compositing has something to bind as _BlurredColorBuffer. Compositing reads the copy and
    // writes to the camera's target, because a pass cannot dependably sample the texture it is
    // drawing into.
    const std::vector<std::string> expected = {
        "buffer CopyColorBufferPass",
        "begin CopyFrameBufferPass",
        "target _CopyColorHandle dontcare store",
        "clear",
        "blit _CameraColorAttachment bilinear (1, 1, 0, 0)",
        "target _BlurredCopyColorHandle dontcare store",
        "clear",
        "blit _CopyColorHandle bilinear (1, 1, 0, 0)",
        "end CopyFrameBufferPass",
        "buffer DrawFullScreenTriangleCmd",
        "begin CompositingPass",
        "target _CameraColorAttachment load store",
        "global _BlurredColorBuffer _BlurredCopyColorHandle",
        "blit _CopyColorHandle Compositing#0 (1, 1, 0, 0)",
        "end CompositingPass",
    };
    EXPECT_EQ(run.context.log(), expected);
}

TEST(PostProcessRenderFeatureTest, CompositingFlipsWhenExactlyOneTargetIsUpsideDown) {
    auto feature = MakeFeature(true, false, false);
    CameraRun run(feature);
    run.Run(64, 64);
    run.camera->SetFlipped(true);
    run.Run(64, 64);
    EXPECT_EQ(run.Lines("global _BloomTexture"),
              std::vector<std::string>{"global _BloomTexture _BloomPrefilteredHandle_"});
    // Scale -1 with offset 1 turns a vertical coordinate v into 1 - v, so 0 reads from 1 and the
    // picture is turned over.
    ExpectVector(run.Blits().back().scaleBias, {1, -1, 0, 1});
    // Now the source is upside down as well. The two flips cancel out, and the plain scale and
    // offset are expected again.
    feature->bloomTextureHandle()->SetFlipped(true);
    run.Run(64, 64);
    ExpectVector(run.Blits().back().scaleBias, {1, 1, 0, 0});
}

// Goes through off, on and off again on one material. The first run must write no values, the
// second writes a speed of 3, and the third must ignore the new 9 and leave the 3, with the
// keyword alone switching the effect off.
TEST(PostProcessRenderFeatureTest, ActionLinesOffLeaveTheirValuesUntouched) {
    auto feature = MakeFeature(true, true, false);
    CameraRun run(feature);
    run.Run(64, 64);
    EXPECT_FALSE(feature->compositingMaterial()->HasVector("_ActionLinesParams"));
    EXPECT_FALSE(feature->compositingMaterial()->HasTexture("_ActionLinesNoise"));
    feature->ActionLinesSettings.ActionLinesEnable = true;
    feature->ActionLinesSettings.MaxSpeed = 3;
    feature->ActionLinesSettings.MaskSize = 0.2f;
    run.Run(64, 64);
    ExpectVector(feature->compositingMaterial()->GetVector("_ActionLinesParams"), {3, 0, 0, 0});
    ExpectVector(feature->compositingMaterial()->GetVector("_ActionLinesScaleParams"), {0, 0, 0.2f, 0});
    feature->ActionLinesSettings.ActionLinesEnable = false;
    feature->ActionLinesSettings.MaxSpeed = 9;
    run.Run(64, 64);
    ExpectVector(feature->compositingMaterial()->GetVector("_ActionLinesParams"), {3, 0, 0, 0});
    EXPECT_FALSE(feature->compositingMaterial()->IsKeywordEnabled("_CUSTOM_ACTIONLINES"));
}

// The feature is fully set up, so an empty log can come only from the preview flag passed to Run.
TEST(PostProcessRenderFeatureTest, PreviewCamerasGetNoPass) {
    CameraRun run(MakeFeature());
    run.Run(64, 64, true);
    EXPECT_TRUE(run.context.log().empty());
}

TEST(PostProcessRenderFeatureTest, WithoutResourcesNoPassIsMadeAndEachCreateWarnsOnce) {
    // The capture is created before the feature so that warnings from Create are counted too.
    Testing::ConsoleCapture console;
    auto feature = std::make_shared<PostProcessRenderFeature>();
    feature->Create();
    feature->Create();
    EXPECT_FALSE(feature->hasPasses());
    // Two calls of Create and two messages: the warning is repeated for each Create, and the run
    // below adds no pass to the log.
    EXPECT_EQ(Mentions(console, "no bloom resources are set"), 2);
    CameraRun run(feature);
    run.Run(64, 64);
    EXPECT_TRUE(run.context.log().empty());
}

TEST(PostProcessRenderFeatureTest, BloomWithoutLensDirtBindsBlackFitsWholeAndWarnsOnce) {
    Testing::ConsoleCapture console;
    auto feature = MakeFeature(true, false, false);
    // MakeFeature has already called Create with a texture, so the feature is created again after
    // the texture is removed.
    feature->CustomBloomSettings.Resources->LensDirtTexture = nullptr;
    feature->Create();
    CameraRun run(feature);
    run.Run(1920, 1080);
    // The second run shows that the warning is not repeated for each frame.
    run.Run(1920, 1080);
    const auto& material = *feature->compositingMaterial();
    // UseLensDirt is still on here, so the keyword depends on the texture being present and not on
    // the switch alone.
    EXPECT_FALSE(material.IsKeywordEnabled("_CUSTOM_LENSDIRT"));
    const auto black = material.GetTexture("_CustomBloomLensDirtTexture");
    // A 1x1 texture is bound in place of the missing one, and a fit of 1 on both axes uses it
    // whole.
    ASSERT_TRUE(black);
    EXPECT_EQ(black->width(), 1);
    const Vector4 params = material.GetVector("_CustomBloomParams");
    EXPECT_EQ(params.y, 1.0f);
    EXPECT_EQ(params.z, 1.0f);
    EXPECT_EQ(Mentions(console, "no lens-dirt texture"), 1);
}

TEST(PostProcessRenderFeatureTest, ReloadAndDisposeReleaseEverythingTheFeatureMade) {
    auto feature = MakeFeature();
    CameraRun run(feature);
    run.Run(64, 64);
    // Copies of both lists keep the handles alive past Create, so that the test can still ask
    // whether their textures were released.
    const auto steps = feature->bloomBlurPass()->steps();
    const auto copySteps = feature->copyBlurPass()->steps();
    feature->Create();  // a reload of the settings
    EXPECT_FALSE(steps[1]->isAllocated());
    EXPECT_FALSE(copySteps[2]->isAllocated());
    run.Run(64, 64);
    const auto copy = feature->copyColorBufferHandle();
    const auto bloomSteps = feature->bloomBlurPass()->steps();
    // Dispose must release the textures and also drop the feature's own handles and materials,
    // which is why both the kept copies and the getters are checked.
    feature->Dispose(true);
    EXPECT_FALSE(copy->isAllocated());
    EXPECT_FALSE(bloomSteps[2]->isAllocated());
    EXPECT_FALSE(feature->copyColorBufferHandle());
    EXPECT_FALSE(feature->bloomTextureHandle());
    EXPECT_FALSE(feature->blurredColorCopyHandle());
    EXPECT_FALSE(feature->compositingMaterial());
    EXPECT_FALSE(feature->bloomMaterial());
    EXPECT_FALSE(feature->colorCopyBlurMaterial());
    run.Run(64, 64);  // a later setup makes new ones
    EXPECT_TRUE(feature->copyColorBufferHandle()->isAllocated());
    // The old handle is still held by copy, so its address cannot be reused and different pointers
    // prove that a new handle was made.
    EXPECT_NE(feature->copyColorBufferHandle(), copy);
}

TEST(PostProcessRenderFeatureTest, TheContentPipelineMakesTheFeatureWithItsShadersAndTextures) {
    Testing::TestEngine engine;
    auto pipeline = Engine::RenderPipelineAsset::FromContent();
    ASSERT_TRUE(pipeline);
    ASSERT_EQ(pipeline->rendererFeatures().size(), 1u);
    // The cast to a reference throws if the first feature has another type, and the size check
    // before it guards the index.
    const auto& feature = dynamic_cast<const PostProcessRenderFeature&>(*pipeline->rendererFeatures()[0]);
    EXPECT_TRUE(feature.hasPasses());
    EXPECT_TRUE(feature.CompositingShader);
    ASSERT_TRUE(feature.CustomBloomSettings.Resources);
    EXPECT_EQ(feature.CustomBloomSettings.Resources->BloomShader->passCount(), 3);
    EXPECT_TRUE(feature.CustomBloomSettings.Resources->LensDirtTexture);
    EXPECT_TRUE(feature.ActionLinesSettings.NoiseTexture);
    // Loading must also be silent, so an asset that fell back to a default with a warning would
    // fail here even if the pointers above were set.
    EXPECT_EQ(
        engine.Console().Count(Engine::LogType::Warning) + engine.Console().Count(Engine::LogType::Error),
        0u);
}

TEST(PostProcessRenderFeatureTest, OutOfRangeSettingsAreClampedWhenReadWithAWarning) {
    Testing::ConsoleCapture console;
    PostProcessRenderFeature feature;
    const auto document = Engine::Json::parse(
        R"({"Downsample": 40, "CustomBloomSettings": {"BlurSettings": {"PassesCount": -2}}})");
    // Create is not called, so the clamping has to happen while the values are read. 40 ends as 31
    // and -2 as 0, each with a message naming the rejected value.
    Engine::JsonReader(document, "RenderPipelineAsset.json").Read(feature);
    EXPECT_EQ(feature.Downsample, 31);
    EXPECT_EQ(feature.CustomBloomSettings.BlurSettings.PassesCount, 0);
    EXPECT_EQ(Mentions(console, "Downsample 40 is outside 0..31"), 1);
    EXPECT_EQ(Mentions(console, "PassesCount -2 is below 0"), 1);
}

}  // namespace
