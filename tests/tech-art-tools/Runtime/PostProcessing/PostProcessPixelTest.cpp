// The post-processing chain drawn for real on the headless context with the content's
// pipeline asset and shaders.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math/Color.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/CommandBufferPool.h"
#include "engine/Rendering/MeshFilter.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Rendering/RenderPipelineAsset.h"
#include "engine/Rendering/RenderSettings.h"
#include "engine/Rendering/Shader.h"
#include "engine/Rendering/ShaderProgram.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Screen.h"
#include "tech-art-tools/Runtime/PostProcessing/PostProcessRenderFeature.h"
#include "tests/support/HeadlessRenderer.h"
#include "tests/support/ImageComparison.h"
#include "tests/support/TestEngine.h"

namespace {

using Engine::Color;
using Engine::SceneObject;

constexpr int kSize = 64;

class PostProcessPixelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetResolution(kSize, kSize);
        Engine::RenderSettings::SetAmbientMode(Engine::AmbientMode::Flat);
        Engine::RenderSettings::SetAmbientLight(Color::white());
        _camera = SceneObject::Create("Camera");
        auto* camera = _camera->AddComponent<Engine::Camera>();
        camera->SetBackgroundColor(Color(0, 0, 0, 1));
        camera->SetRenderPostProcessing(true);
        pipeline = Engine::RenderPipelineAsset::FromContent();
    }
    void TearDown() override {
        Engine::Screen::Reset();
        Engine::RenderSettings::Reset();
        Engine::Shader::ResetGlobals();
    }
    void Quad(const Engine::Vector3& position, float size, const Color& color) {
        auto object = SceneObject::Create("Quad");
        object->transform().SetPosition(position);
        object->transform().SetLocalScale({size, size, 1});
        object->AddComponent<Engine::MeshFilter>()->SetPrimitive(Engine::PrimitiveType::Quad);
        object->AddComponent<Engine::MeshRenderer>()->SetColor(color);
        _objects.push_back(object);
    }
    Engine::PngImage Picture() {
        renderer.Render();
        return {renderer.width(), renderer.height(), renderer.Pixels()};
    }
    // Two coloured quads in front of the camera, nothing bright enough to bloom.
    void Scenery() {
        Quad({-1, 0, 10}, 4, Color(0.8f, 0.2f, 0.1f, 1));
        Quad({2, 1, 12}, 6, Color(0.1f, 0.5f, 0.7f, 1));
    }
    PostProcessRenderFeature& Feature() {
        return dynamic_cast<PostProcessRenderFeature&>(*pipeline->rendererFeatures().at(0));
    }
    // From now on the camera is drawn through the content's pipeline.
    void Process() { renderer.System().SetRenderPipeline(pipeline); }

    Testing::TestEngine engine;
    Testing::HeadlessRenderer renderer;
    // After the renderer, so the renderer is the last to hold it and frees its GL objects.
    std::shared_ptr<Engine::RenderPipelineAsset> pipeline;

private:
    std::shared_ptr<SceneObject> _camera;
    std::vector<std::shared_ptr<SceneObject>> _objects;
};

TEST_F(PostProcessPixelTest, OneBrightSpotSpreadsUnderBloom) {
    ZELVANE_REQUIRE_RENDERER(renderer);
    ASSERT_TRUE(pipeline);
    Quad({0, 0, 10}, 0.36f, Color(60, 60, 60, 1));  // a pixel or two far above the threshold
    Picture();
    const int centre = kSize / 2;
    EXPECT_EQ(renderer.PixelAt(centre + 4, centre).r, 0);
    Feature().ActionLinesSettings.ActionLinesEnable = false;
    Process();
    Picture();
    EXPECT_EQ(renderer.PixelAt(centre, centre).r, 255);
    // The glow is around the spot and fades with the distance from it.
    const int near = renderer.PixelAt(centre + 4, centre).r;
    EXPECT_GT(near, 16);
    EXPECT_GT(renderer.PixelAt(centre, centre - 4).g, 16);
    EXPECT_GT(near, renderer.PixelAt(centre + 16, centre).r);
    EXPECT_GT(renderer.PixelAt(centre + 16, centre).r, renderer.PixelAt(0, 0).r);
}

TEST_F(PostProcessPixelTest, SpeedLinesAppearWithTheAmountAndNotAtZero) {
    ZELVANE_REQUIRE_RENDERER(renderer);
    ASSERT_TRUE(pipeline);
    Scenery();
    const Engine::PngImage plain = Picture();
    Feature().CustomBloomSettings.EnableBloom = false;
    Process();
    Engine::Shader::SetGlobalFloat("_ActionLinesAmount", 0.0f);
    EXPECT_EQ(Testing::CompareImages(Picture(), plain, 2, 0.0), "");
    Engine::Shader::SetGlobalFloat("_ActionLinesAmount", 1.0f);
    EXPECT_NE(Testing::CompareImages(Picture(), plain, 2, 0.0), "");
}

TEST_F(PostProcessPixelTest, WithoutBloomResourcesTheCameraRendersUnprocessed) {
    ZELVANE_REQUIRE_RENDERER(renderer);
    ASSERT_TRUE(pipeline);
    Scenery();
    Engine::Shader::SetGlobalFloat("_ActionLinesAmount", 1.0f);
    const Engine::PngImage plain = Picture();
    Feature().CustomBloomSettings.ResourcesKey = Engine::AssetReference();
    Feature().CustomBloomSettings.Resources = nullptr;
    Feature().Create();
    Process();
    EXPECT_EQ(Testing::CompareImages(Picture(), plain, 2, 0.0), "");
}

// A bloom shader that lacks the blur passes fails while the copy blur records: the frame goes
// on with the picture as the camera drew it, the failure is logged and the pass's buffer is
// back in the pool.
TEST_F(PostProcessPixelTest, AFailingPassLeavesThePictureAsDrawnAndGivesBackItsBuffer) {
    ZELVANE_REQUIRE_RENDERER(renderer);
    ASSERT_TRUE(pipeline);
    Scenery();
    Engine::Shader::SetGlobalFloat("_ActionLinesAmount", 1.0f);
    const Engine::PngImage plain = Picture();
    auto resources = std::make_shared<BloomResources>(*Feature().CustomBloomSettings.Resources);
    resources->BloomShader = std::make_shared<Engine::ShaderProgram>(
        "PrefilterOnly", std::vector<Engine::ShaderProgram::Pass>{resources->BloomShader->Sources(0, {})});
    Feature().CustomBloomSettings.Resources = resources;
    Process();
    engine.Console().Clear();
    EXPECT_EQ(Testing::CompareImages(Picture(), plain, 2, 0.0), "");
    EXPECT_EQ(Engine::CommandBufferPool::outstanding(), 0);
    EXPECT_TRUE(engine.Console().Contains("'PrefilterOnly' has no pass 1"));
}

}  // namespace
