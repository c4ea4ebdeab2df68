#include "engine/Rendering/RenderSystem.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Math/Quaternion.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/MeshFilter.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Rendering/RenderSettings.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Screen.h"
#include "engine/UI/Text.h"
#include "tests/support/HeadlessRenderer.h"
#include "tests/support/TestEngine.h"

namespace {

using Engine::Color;
using Engine::Color32;
using Engine::SceneObject;
using Engine::Vector3;

constexpr int kSize = 64;

// A small screen, a camera at the origin looking along +z, full white flat ambient light and
// no sun, so a mesh shows its own colour.
class RenderSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetResolution(kSize, kSize);
        Engine::RenderSettings::SetAmbientMode(Engine::AmbientMode::Flat);
        Engine::RenderSettings::SetAmbientLight(Color::white());
        _cameraObject = SceneObject::Create("Camera");
        camera = _cameraObject->AddComponent<Engine::Camera>();
        camera->SetBackgroundColor(Color(0, 0, 0, 1));
    }
    void TearDown() override {
        Engine::Screen::Reset();
        Engine::RenderSettings::Reset();
    }

    SceneObject& Box(const std::string& name, const Vector3& position, const Color& color,
                     Engine::PrimitiveType shape = Engine::PrimitiveType::Cube) {
        auto object = SceneObject::Create(name);
        object->transform().SetPosition(position);
        object->AddComponent<Engine::MeshFilter>()->SetPrimitive(shape);
        object->AddComponent<Engine::MeshRenderer>()->SetColor(color);
        return *object;
    }
    Color32 Centre() const { return renderer.PixelAt(kSize / 2, kSize / 2); }

    Testing::TestEngine engine;
    Testing::HeadlessRenderer renderer;
    Engine::Camera* camera = nullptr;

private:
    std::shared_ptr<SceneObject> _cameraObject;
};

void ExpectColor(const Color32& actual, const Color32& expected, int tolerance = 2) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

TEST_F(RenderSystemTest, ACameraClearsToItsBackgroundColour) {
    ZELVANE_REQUIRE_RENDERER(renderer);
    camera->SetBackgroundColor(Color(1.0f, 0.5f, 0.25f, 1.0f));
    renderer.Render();
    ASSERT_EQ(renderer.width(), kSize);
    ASSERT_EQ(renderer.height(), kSize);
    ExpectColor(renderer.PixelAt(0, 0), {255, 128, 64, 255});
    ExpectColor(renderer.PixelAt(kSize - 1, kSize - 1), {255, 128, 64, 255});
}

TEST_F(RenderSystemTest, TheNearerMeshCoversTheFartherWhicheverIsDrawnFirst) {
    ZELVANE_REQUIRE_RENDERER(renderer);
    Box("Near", {0, 0, 5}, Color(1, 0, 0, 1));
    Box("Far", {0, 0, 8}, Color(0, 0, 1, 1));
    Box("Nearer", {0, 0, 3}, Color(0, 1, 0, 1));
    renderer.Render();
    ExpectColor(Centre(), {0, 255, 0, 255});
}

TEST_F(RenderSystemTest, BackFacesAreNotDrawn) {
    ZELVANE_REQUIRE_RENDERER(renderer);
    // The quad faces -z, towards the camera; turned half round it shows its back.
    SceneObject& quad = Box("Quad", {0, 0, 3}, Color(1, 1, 1, 1), Engine::PrimitiveType::Quad);
    renderer.Render();
    ExpectColor(Centre(), {255, 255, 255, 255});
    quad.transform().SetRotation(Engine::Quaternion::Euler(0, 180, 0));
    renderer.Render();
    ExpectColor(Centre(), {0, 0, 0, 255});
}

TEST_F(RenderSystemTest, OnlyActiveObjectsOnTheCameraLayersAreDrawn) {
    ZELVANE_REQUIRE_RENDERER(renderer);
    SceneObject& box = Box("Box", {0, 0, 5}, Color(1, 1, 1, 1));
    box.SetLayer(5);
    camera->SetCullingMask(~(1 << 5));
    renderer.Render();
    ExpectColor(Centre(), {0, 0, 0, 255});
    camera->SetCullingMask(1 << 5);
    renderer.Render();
    ExpectColor(Centre(), {255, 255, 255, 255});
    box.SetActive(false);
    renderer.Render();
    ExpectColor(Centre(), {0, 0, 0, 255});
}

TEST_F(RenderSystemTest, LinearFogReachesItsColourAtTheEndDistance) {
    ZELVANE_REQUIRE_RENDERER(renderer);
    Engine::RenderSettings::SetFog(true);
    Engine::RenderSettings::SetFogMode(Engine::FogMode::Linear);
    Engine::RenderSettings::SetFogColor(Color(0, 0, 1, 1));
    Engine::RenderSettings::SetFogStartDistance(10);
    Engine::RenderSettings::SetFogEndDistance(20);
    SceneObject& wall = Box("Wall", {0, 0, 9}, Color(1, 1, 1, 1), Engine::PrimitiveType::Quad);
    wall.transform().SetLocalScale({100, 100, 1});
    struct Case {
        float distance;
        Color32 expected;
    };
    for (const Case& c : {Case{9, {255, 255, 255, 255}}, Case{15, {128, 128, 255, 255}}, Case{21, {0, 0, 255, 255}}}) {
        wall.transform().SetPosition({0, 0, c.distance});
        renderer.Render();
        SCOPED_TRACE(c.distance);
        ExpectColor(Centre(), c.expected, 3);
    }
}

TEST_F(RenderSystemTest, TextIsDrawnInsideItsRectangle) {
    ZELVANE_REQUIRE_RENDERER(renderer);
    auto canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Engine::RectTransform>();
    canvas->AddComponent<Engine::Canvas>();
    auto label = SceneObject::Create("Label", &canvas->transform());
    auto* rect = label->AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta({40, 20});  // centred: x 12..52, y 22..42
    auto* text = label->AddComponent<Engine::Text>();
    text->SetText("HI HI HI HI HI HI");
    text->SetFontSize(12);
    text->SetColor(Color(1, 1, 1, 1));
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    renderer.Render();
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (renderer.PixelAt(x, y).r > 128) {
                (x >= 11 && x <= 52 && y >= 21 && y <= 43 ? inside : outside)++;
            }
        }
    }
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
}

}  // namespace
