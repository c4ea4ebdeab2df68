/*
 * Checks where a full-screen blit aimed at the camera's colour really lands: in the camera, or
 * straight in the screen that ResolveInto paired with it. BlitIntoCamera records and executes the
 * blit, resolved() tells whether the screen holds the result, and pixels read back from both
 * targets confirm it. Later commands that read the camera, and shaders that discard, must still
 * find a correct camera picture. The fixture needs a headless GL renderer, and each test checks
 * for one before it touches a target.
 */
#include "engine/Rendering/ScriptableRenderContext.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Math/Color32.h"
#include "engine/Rendering/BuiltinShaders.h"
#include "engine/Rendering/CommandBuffer.h"
#include "engine/Rendering/FrameTarget.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/RTHandle.h"
#include "engine/Rendering/ShaderProgram.h"
#include "tests/support/HeadlessRenderer.h"

namespace {

// PixelOf takes this as the row length, so a target it reads has to be exactly this wide.
constexpr int kSize = 8;

// Doubles the source (beyond what 8 bits hold) and writes half an alpha.
constexpr const char* kBrighten = R"(#version 300 es
precision highp float;
in vec2 uv;
uniform sampler2D _BlitTexture;
out vec4 fragColor;
void main() { fragColor = vec4(texture(_BlitTexture, uv).rgb * 2.0, 0.5); }
)";

constexpr const char* kLeftHalfOnly = R"(#version 300 es
precision highp float;
in vec2 uv;
uniform sampler2D _BlitTexture;
out vec4 fragColor;
void main() {
    if (uv.x > 0.5) { discard; }
    fragColor = vec4(texture(_BlitTexture, uv).rgb * 2.0, 1.0);
}
)";

// Reads back the whole target and picks four bytes out of it: pixel (3, 3) starts at (3 * 8 + 3) *
// 4 = 108. The coordinates are not checked, so both must stay within 0 to 7.
Engine::Color32 PixelOf(const Engine::FrameTarget& target, int x, int y) {
    const std::vector<std::uint8_t> pixels = target.ReadPixels();
    const std::size_t at = (static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x)) * 4;
    return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
}

void Fill(const Engine::FrameTarget& target, float r, float g, float b) {
    target.Bind();
    glClearColor(r, g, b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// The camera's colour, a source to blit from and the 8-bit screen, all 8x8 and 8 bits, so
// each can be read back.
class ScriptableRenderContextTest : public ::testing::Test {
protected:
    // Without a renderer the pointers below stay null, which is why a test must start with
    // ZELVANE_REQUIRE_RENDERER.
    void SetUp() override {
        if (!renderer.ok()) {
            return;
        }
        renderer.System().MakeCurrent();
        camera =
            std::make_unique<Engine::FrameTarget>(kSize, kSize, Engine::RenderTextureFormat::ARGB32, false);
        source =
            std::make_unique<Engine::FrameTarget>(kSize, kSize, Engine::RenderTextureFormat::ARGB32, false);
        screen =
            std::make_unique<Engine::FrameTarget>(kSize, kSize, Engine::RenderTextureFormat::ARGB32, false);
        cameraHandle = Engine::RTHandle::Wrap("_CameraColorAttachment", *camera);
        sourceHandle = Engine::RTHandle::Wrap("Source", *source);
        // In 8 bits 0.2 is stored as 51, 0.25 as about 64 and 0.1 as 25 or 26; the expected values
        // in the tests follow from these.
        Fill(*camera, 0.2f, 0.2f, 0.2f);
        Fill(*source, 0.6f, 0.25f, 0.1f);
        Fill(*screen, 0, 0, 1);
        context = std::make_unique<Engine::ScriptableRenderContext>(true);
        context->SetLogging(false);
    }
    // The targets are members, destroyed only after this returns, so the context is made current
    // again for their GL clean-up.
    void TearDown() override {
        if (renderer.ok()) {
            renderer.System().MakeCurrent();
        }
    }
    // Binds the camera's colour and blits the source into it through `fragment`.
    void BlitIntoCamera(const std::string& name, const char* fragment) {
        auto shader = std::make_shared<Engine::ShaderProgram>(
            name, std::vector<Engine::ShaderProgram::Pass>{{Engine::BuiltinShaders::kBlitVertex, fragment}});
        Engine::Material material(shader);
        Engine::CommandBuffer cmd("Composite");
        // Load keeps the picture already in the camera, which has to show through wherever the
        // fragment shader discards.
        cmd.SetRenderTargetCommand(cameraHandle, Engine::RenderBufferLoadAction::Load,
                                   Engine::RenderBufferStoreAction::Store);
        cmd.BlitTexture(sourceHandle, Engine::Vector4(1, 1, 0, 0), material, 0);
        cmd.EndSampleCommand("Composite");
        context->ExecuteCommandBuffer(cmd);
    }

    // Declared first and therefore destroyed last, after the targets and handles created on its
    // context.
    Testing::HeadlessRenderer renderer;
    std::unique_ptr<Engine::FrameTarget> camera;
    std::unique_ptr<Engine::FrameTarget> source;
    std::unique_ptr<Engine::FrameTarget> screen;
    std::shared_ptr<Engine::RTHandle> cameraHandle;
    std::shared_ptr<Engine::RTHandle> sourceHandle;
    std::unique_ptr<Engine::ScriptableRenderContext> context;
};

TEST_F(ScriptableRenderContextTest, AFullScreenBlitIntoTheCameraLandsInTheScreenClampedAndOpaque) {
    ZELVANE_REQUIRE_RENDERER(renderer);
    // The pairing has to be in place before the blit executes, since the choice of target depends
    // on it.
    context->ResolveInto(cameraHandle, screen.get());
    BlitIntoCamera("Brighten", kBrighten);
    EXPECT_TRUE(context->resolved());
    const Engine::Color32 shown = PixelOf(*screen, 3, 3);
    // Red is 0.6 * 2 = 1.2 and clamps to 255, green is 64 * 2 = 128 and blue about 51. Alpha is
    // 255 although the shader wrote 0.5.
    EXPECT_EQ(shown.r, 255);
    EXPECT_NEAR(shown.g, 128, 2);
    EXPECT_NEAR(shown.b, 51, 2);
    EXPECT_EQ(shown.a, 255);
    EXPECT_NEAR(PixelOf(*camera, 3, 3).r, 51, 2);  // keeps its picture from before
}

TEST_F(ScriptableRenderContextTest, ACommandAfterTheBlitGetsTheCameraItsPictureAndTheScreenIsNoLongerIt) {
    ZELVANE_REQUIRE_RENDERER(renderer);
    context->ResolveInto(cameraHandle, screen.get());
    BlitIntoCamera("Brighten", kBrighten);
    // A copy out of the camera's colour must see the blit.
    auto copy =
        std::make_unique<Engine::FrameTarget>(kSize, kSize, Engine::RenderTextureFormat::ARGB32, false);
    Engine::CommandBuffer cmd("Read back");
    cmd.SetRenderTargetCommand(Engine::RTHandle::Wrap("Copy", *copy),
                               Engine::RenderBufferLoadAction::DontCare,
                               Engine::RenderBufferStoreAction::Store);
    cmd.BlitTextureBilinear(cameraHandle, Engine::Vector4(1, 1, 0, 0));
    context->ExecuteCommandBuffer(cmd);
    // The camera was the source of the copy, so the blit had to be in the camera by then and the
    // screen no longer counts as its result.
    EXPECT_FALSE(context->resolved());
    EXPECT_EQ(PixelOf(*camera, 3, 3).r, 255);
    // The camera keeps the shader's own alpha, 0.5 * 255 = 127.5, unlike the screen, which is
    // forced opaque.
    EXPECT_NEAR(PixelOf(*camera, 3, 3).a, 128, 2);
    EXPECT_EQ(PixelOf(*copy, 3, 3).r, 255);
}

TEST_F(ScriptableRenderContextTest, BlitsGoToTheCameraWithoutAScreenOrWhenTheyMayLeavePixelsUnwritten) {
    ZELVANE_REQUIRE_RENDERER(renderer);
    BlitIntoCamera("Brighten", kBrighten);
    EXPECT_FALSE(context->resolved());
    EXPECT_EQ(PixelOf(*camera, 3, 3).r, 255);

    // Wipes out the first blit, so that a red of 51 in the right half proves that the second one
    // left those pixels alone.
    Fill(*camera, 0.2f, 0.2f, 0.2f);
    context->ResolveInto(cameraHandle, screen.get());
    BlitIntoCamera("LeftHalfOnly", kLeftHalfOnly);
    EXPECT_FALSE(context->resolved());
    EXPECT_EQ(PixelOf(*camera, 1, 3).r, 255);
    EXPECT_NEAR(PixelOf(*camera, 6, 3).r, 51, 2);
    EXPECT_EQ(PixelOf(*screen, 1, 3).b, 255);  // the screen as it was
}

}  // namespace
