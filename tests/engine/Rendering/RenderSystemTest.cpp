#include "engine/Rendering/RenderSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/SpriteAsset.h"
#include "engine/Assets/TextureAsset.h"
#include "engine/Math/Quaternion.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/MeshFilter.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Rendering/PngImage.h"
#include "engine/Rendering/RenderSettings.h"
#include "engine/Rendering/RenderTexture.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/CanvasRenderer.h"
#include "engine/UI/Image.h"
#include "engine/UI/RawImage.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Screen.h"
#include "engine/UI/ScrollRect.h"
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
    for (const Case& c :
         {Case{9, {255, 255, 255, 255}}, Case{15, {128, 128, 255, 255}}, Case{21, {0, 0, 255, 255}}}) {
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

// An image of one colour, as an asset of the keyed store would hold it.
std::shared_ptr<Engine::TextureAsset> SolidTexture(const std::filesystem::path& folder,
                                                   const std::string& name, std::uint8_t r, std::uint8_t g,
                                                   std::uint8_t b) {
    Engine::PngImage image{4, 4, {}};
    for (int i = 0; i < 16; ++i) {
        image.pixels.insert(image.pixels.end(), {r, g, b, 255});
    }
    const std::string path = (folder / (name + ".png")).string();
    image.Write(path);
    return Engine::TextureAsset::Load(name, path);
}

SceneObject& Panel(const char* name, Engine::Transform& parent, const Engine::Vector2& size,
                   const Color& color) {
    auto object = SceneObject::Create(name, &parent);
    object->AddComponent<Engine::RectTransform>()->SetSizeDelta(size);
    object->AddComponent<Engine::Image>()->SetColor(color);
    return *object;
}

std::shared_ptr<SceneObject> RootCanvas(const char* name = "Canvas") {
    auto canvas = SceneObject::Create(name);
    canvas->AddComponent<Engine::RectTransform>();
    canvas->AddComponent<Engine::Canvas>();
    return canvas;
}

TEST_F(RenderSystemTest, ASpriteIsDrawnTintedInsideItsRectangle) {
    ZELVANE_REQUIRE_RENDERER(renderer);
    auto canvas = RootCanvas();
    SceneObject& panel = Panel("Sprite", canvas->transform(), {20, 20}, Color(1, 0.5f, 1, 1));  // 22..42
    auto texture = SolidTexture(engine.DataPath(), "Grey", 128, 255, 255);
    panel.GetComponent<Engine::Image>()->SetSprite(std::make_shared<Engine::SpriteAsset>("Grey", texture));
    renderer.Render();
    ExpectColor(Centre(), {128, 128, 255, 255});
    ExpectColor(renderer.PixelAt(23, 23), {128, 128, 255, 255});
    ExpectColor(renderer.PixelAt(20, 32), {0, 0, 0, 255});
    ExpectColor(renderer.PixelAt(32, 44), {0, 0, 0, 255});
}

TEST_F(RenderSystemTest, ASpriteThatCannotBeDecodedIsLoggedOnceAndNotDrawn) {
    ZELVANE_REQUIRE_RENDERER(renderer);
    auto canvas = RootCanvas();
    SceneObject& panel = Panel("Broken", canvas->transform(), {20, 20}, Color(1, 1, 1, 1));
    auto bytes = std::vector<std::uint8_t>{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    auto texture = std::make_shared<Engine::TextureAsset>("Broken", bytes, 4, 4);
    panel.GetComponent<Engine::Image>()->SetSprite(std::make_shared<Engine::SpriteAsset>("Broken", texture));
    renderer.Render();
    renderer.Render();
    ExpectColor(Centre(), {0, 0, 0, 255});
    EXPECT_EQ(engine.Console().Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(engine.Console().Contains(Engine::LogType::Error, "'Broken'"));
}

TEST_F(RenderSystemTest, AFilledImageShowsItsFillFromTheLeft) {
    ZELVANE_REQUIRE_RENDERER(renderer);
    auto canvas = RootCanvas();
    SceneObject& bar = Panel("Bar", canvas->transform(), {40, 20}, Color(1, 1, 1, 1));  // x 12..52, y 22..42
    auto* image = bar.GetComponent<Engine::Image>();
    auto* gauge = bar.AddComponent<Engine::CanvasRenderer>();
    struct Case {
        const char* name;
        Engine::Image::Type type;
        float fillAmount;
        float materialFill;  // below 0: no material
        int lastFilledX;     // the last column drawn
    };
    const Case cases[] = {{"Simple", Engine::Image::Type::Simple, 0.5f, -1, 51},
                          {"Filled half", Engine::Image::Type::Filled, 0.5f, -1, 31},
                          {"Material at a quarter", Engine::Image::Type::Simple, 1, 0.25f, 21},
                          {"Both halves", Engine::Image::Type::Filled, 0.5f, 0.5f, 21},
                          {"Empty", Engine::Image::Type::Filled, 0, -1, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image->SetType(c.type);
        image->SetFillAmount(c.fillAmount);
        std::shared_ptr<Engine::Material> material;
        if (c.materialFill >= 0) {
            material = std::make_shared<Engine::Material>("UI/Gauge");
            material->SetFloat("_FillAmount", c.materialFill);
        }
        gauge->SetMaterial(material);
        renderer.Render();
        if (c.lastFilledX >= 12) {
            ExpectColor(renderer.PixelAt(12, 32), {255, 255, 255, 255});
            ExpectColor(renderer.PixelAt(c.lastFilledX, 32), {255, 255, 255, 255});
        }
        ExpectColor(renderer.PixelAt(c.lastFilledX + 1, 32), {0, 0, 0, 255});
    }
}

TEST_F(RenderSystemTest, LaterUIElementsCoverEarlierOnesAndGroupsFadeTheirSubtree) {
    ZELVANE_REQUIRE_RENDERER(renderer);
    auto canvas = RootCanvas();
    Panel("Back", canvas->transform(), {32, 32}, Color(1, 0, 0, 1));
    SceneObject& front = Panel("Front", canvas->transform(), {32, 32}, Color(0, 0, 1, 1));
    renderer.Render();
    ExpectColor(Centre(), {0, 0, 255, 255});
    // A group at half alpha: red at 0.5 over black, blue at 0.5 over that.
    canvas->AddComponent<Engine::CanvasGroup>()->SetAlpha(0.5f);
    renderer.Render();
    ExpectColor(Centre(), {64, 0, 128, 255}, 3);
    // A group at half alpha under a group at half alpha: the front panel shows at a quarter.
    front.AddComponent<Engine::CanvasGroup>()->SetAlpha(0.5f);
    renderer.Render();
    // Back: red at 0.5 over black; front: blue at 0.25 over that.
    ExpectColor(Centre(), {96, 0, 64, 255}, 3);
    // A group at alpha 0 hides its subtree.
    front.GetComponent<Engine::CanvasGroup>()->SetAlpha(0);
    renderer.Render();
    ExpectColor(Centre(), {128, 0, 0, 255}, 3);
    // A second canvas with a higher sorting order draws on top of the first.
    auto overlay = RootCanvas("Overlay");
    overlay->GetComponent<Engine::Canvas>()->SetSortingOrder(1);
    Panel("Cover", overlay->transform(), {32, 32}, Color(0, 1, 0, 1));
    renderer.Render();
    ExpectColor(Centre(), {0, 255, 0, 255});
    canvas->GetComponent<Engine::Canvas>()->SetSortingOrder(2);
    renderer.Render();
    ExpectColor(Centre(), {128, 128, 0, 255}, 3);  // the faded red panel over the green cover
}

TEST_F(RenderSystemTest, ARenderTextureCameraIsShownThroughARawImage) {
    ZELVANE_REQUIRE_RENDERER(renderer);
    auto texture = Engine::RenderTexture::Make(16, 16, 24);
    auto previewObject = SceneObject::Create("PreviewCamera");
    previewObject->transform().SetPosition({100, 0, 0});
    auto* preview = previewObject->AddComponent<Engine::Camera>();
    preview->SetTargetTexture(texture);
    preview->SetBackgroundColor(Color(0, 0, 0, 1));
    Box("Model", {100, 0, 5}, Color(1, 1, 0, 1));  // only the preview camera sees it
    auto canvas = RootCanvas();
    auto picture = SceneObject::Create("Picture", &canvas->transform());
    picture->AddComponent<Engine::RectTransform>()->SetSizeDelta({20, 20});  // x, y 22..42
    auto* raw = picture->AddComponent<Engine::RawImage>();
    raw->SetTexture(texture);
    renderer.Render();
    ExpectColor(Centre(), {255, 255, 0, 255});
    ExpectColor(renderer.PixelAt(5, 5), {0, 0, 0, 255});
    // A texture asset is shown whole, tinted.
    raw->SetTexture(SolidTexture(engine.DataPath(), "Cyan", 0, 255, 255));
    raw->SetColor(Color(1, 1, 1, 0.5f));
    renderer.Render();
    ExpectColor(Centre(), {0, 128, 128, 255}, 3);
}

TEST_F(RenderSystemTest, AScrollViewClipsWhatLiesBelowIt) {
    ZELVANE_REQUIRE_RENDERER(renderer);
    auto canvas = RootCanvas();
    auto view = SceneObject::Create("View", &canvas->transform());
    view->AddComponent<Engine::RectTransform>()->SetSizeDelta({20, 20});  // 22..42
    view->AddComponent<Engine::ScrollRect>();
    Panel("Content", view->transform(), {60, 60}, Color(1, 1, 1, 1));
    Panel("Beside", canvas->transform(), {60, 4}, Color(0, 1, 0, 1));  // after the view: not clipped
    renderer.Render();
    ExpectColor(Centre(), {0, 255, 0, 255});
    ExpectColor(renderer.PixelAt(32, 40), {255, 255, 255, 255});
    ExpectColor(renderer.PixelAt(10, 40), {0, 0, 0, 255});
    ExpectColor(renderer.PixelAt(32, 50), {0, 0, 0, 255});
    ExpectColor(renderer.PixelAt(5, 32), {0, 255, 0, 255});
}

}  // namespace
