/*
 * Renders small scenes and reads pixels back to check cameras, meshes, fog, reflections and UI
 * drawing. The fixture sets up a 64 by 64 screen and one camera; a test adds boxes or canvas
 * elements, calls Render and compares chosen pixels with colours worked out by hand. Pixel y
 * counts upwards from the bottom of the screen. Screen size and render settings are static state
 * shared between tests, so TearDown puts them back. Several tests render repeatedly with one
 * object changed between frames, which also checks that the change reaches the next frame.
 */
#include "engine/Rendering/RenderSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Assets/ContentFolder.h"
#include "engine/Assets/SpriteAsset.h"
#include "engine/Assets/TextureAsset.h"
#include "engine/Math/Quaternion.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Cubemap.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/MeshFilter.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Rendering/PngImage.h"
#include "engine/Rendering/RenderSettings.h"
#include "engine/Rendering/RenderTexture.h"
#include "engine/Rendering/Shader.h"
#include "engine/Rendering/ShaderProgram.h"
#include "engine/Rendering/Texture2D.h"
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
    // Flat white ambient light leaves a mesh's colour unchanged, so the tests can expect plain
    // values such as 255 for a channel of 1. The black background makes an undrawn pixel read as
    // zero.
    void SetUp() override {
        Engine::ContentFolder::Set(Engine::ContentFolder::Locate());  // the content's shaders
        Engine::Screen::SetResolution(kSize, kSize);
        Engine::RenderSettings::SetAmbientMode(Engine::AmbientMode::Flat);
        Engine::RenderSettings::SetAmbientLight(Color::white());
        _cameraObject = SceneObject::Create("Camera");
        camera = _cameraObject->AddComponent<Engine::Camera>();
        camera->SetBackgroundColor(Color(0, 0, 0, 1));
    }
    // Both resets are needed because the setters are static: a fog or reflection setting made by
    // one test would otherwise tint the meshes of the next.
    void TearDown() override {
        Engine::Screen::Reset();
        Engine::RenderSettings::Reset();
    }

    // The local shared pointer ends with the call, so the returned reference relies on the scene
    // keeping the object alive. Callers use it to move, hide or relayer the box between frames.
    SceneObject& Box(const std::string& name, const Vector3& position, const Color& color,
                     Engine::PrimitiveType shape = Engine::PrimitiveType::Cube) {
        auto object = SceneObject::Create(name);
        object->transform().SetPosition(position);
        object->AddComponent<Engine::MeshFilter>()->SetPrimitive(shape);
        object->AddComponent<Engine::MeshRenderer>()->SetColor(color);
        return *object;
    }
    // With an even size there is no exact middle pixel; this is (32, 32), just right of and above
    // the true centre. An element centred on the screen covers it once it is more than a pixel or
    // two wide.
    Color32 Centre() const { return renderer.PixelAt(kSize / 2, kSize / 2); }

    Testing::TestEngine engine;
    Testing::HeadlessRenderer renderer;
    // Points into the object held by _cameraObject, so it is valid for as long as the fixture
    // holds that object.
    Engine::Camera* camera = nullptr;

private:
    std::shared_ptr<SceneObject> _cameraObject;
};

// Alpha is not compared, whatever the expected colour says. The default tolerance absorbs
// rounding, as when 0.5 becomes 127 or 128.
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
    // The channels scale by 255: 0.5 gives 127.5 and 0.25 gives 63.75, hence 128 and 64. Checking
    // two opposite corners shows that the clear spans the whole screen.
    ExpectColor(renderer.PixelAt(0, 0), {255, 128, 64, 255});
    ExpectColor(renderer.PixelAt(kSize - 1, kSize - 1), {255, 128, 64, 255});
}

TEST_F(RenderSystemTest, TheNearerMeshCoversTheFartherWhicheverIsDrawnFirst) {
    ZELVANE_REQUIRE_RENDERER(renderer);
    // All three boxes cover the centre pixel, at distances 5, 8 and 3. They are created in neither
    // near-to-far nor far-to-near order, and the one at 3 must show.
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
    // Half a turn about y leaves the quad in the same place with the same outline, so the black
    // centre can only come from its back being culled.
    quad.transform().SetRotation(Engine::Quaternion::Euler(0, 180, 0));
    renderer.Render();
    ExpectColor(Centre(), {0, 0, 0, 255});
}

TEST_F(RenderSystemTest, OnlyActiveObjectsOnTheCameraLayersAreDrawn) {
    ZELVANE_REQUIRE_RENDERER(renderer);
    SceneObject& box = Box("Box", {0, 0, 5}, Color(1, 1, 1, 1));
    box.SetLayer(5);
    // The mask holds one bit for each layer. Clearing bit 5 leaves the other layers visible but
    // hides the box; the later mask 1 << 5 shows that layer alone.
    camera->SetCullingMask(~(1 << 5));
    renderer.Render();
    ExpectColor(Centre(), {0, 0, 0, 255});
    camera->SetCullingMask(1 << 5);
    renderer.Render();
    ExpectColor(Centre(), {255, 255, 255, 255});
    // The mask still lets layer 5 through here, so it is the inactive state alone that hides the
    // box.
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
    // The wall is made large enough to fill the view at each of the tested distances.
    wall.transform().SetLocalScale({100, 100, 1});
    struct Case {
        float distance;
        Color32 expected;
    };
    // Fog grows as (distance - 10) / (20 - 10). At 9 it is clamped to none and the wall stays
    // white; at 15 it is 0.5, which halves red and green to 128 while blue stays 255; at 21 it is
    // clamped to full blue.
    for (const Case& c :
         {Case{9, {255, 255, 255, 255}}, Case{15, {128, 128, 255, 255}}, Case{21, {0, 0, 255, 255}}}) {
        wall.transform().SetPosition({0, 0, c.distance});
        renderer.Render();
        SCOPED_TRACE(c.distance);
        ExpectColor(Centre(), c.expected, 3);
    }
}

// A red quad facing the camera in white light, with a blue environment or none: a fifth of the
// blue shows facing the camera at full strength.
TEST_F(RenderSystemTest, TheCustomReflectionTintsMeshesByItsStrength) {
    ZELVANE_REQUIRE_RENDERER(renderer);
    Box("Quad", {0, 0, 3}, Color(1, 0, 0, 1), Engine::PrimitiveType::Quad);
    const auto blue = Engine::Cubemap::Solid("Blue", 0, 0, 255);
    struct Case {
        const char* name;
        std::shared_ptr<Engine::Cubemap> reflection;
        float intensity;
        Color32 expected;
    };
    // The reflection takes a fifth of the result times its intensity. At full strength red keeps
    // 255 * 0.8 = 204 and blue gains 255 * 0.2 = 51; at half strength the share is 0.1, giving
    // 229.5 and 25.5. The green case follows the blue ones to show that a new cubemap replaces the
    // one used before.
    const Case cases[] = {
        {"none", nullptr, 1, {255, 0, 0, 255}},
        {"full strength", blue, 1, {204, 0, 51, 255}},
        {"half strength", blue, 0.5f, {230, 0, 26, 255}},
        {"no strength", blue, 0, {255, 0, 0, 255}},
        {"another environment", Engine::Cubemap::Solid("Green", 0, 255, 0), 1, {204, 51, 0, 255}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The settings carry over from one case to the next, so each case sets both, including the
        // null that means no environment.
        Engine::RenderSettings::SetCustomReflection(c.reflection);
        Engine::RenderSettings::SetReflectionIntensity(c.intensity);
        renderer.Render();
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
    // Bright pixels are sorted by whether they fall in the label's rectangle, widened slightly for
    // glyph edges that spill over. The threshold of 128 ignores faint edge pixels.
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (renderer.PixelAt(x, y).r > 128) {
                (x >= 11 && x <= 52 && y >= 21 && y <= 43 ? inside : outside)++;
            }
        }
    }
    // The first check proves that text was drawn at all; without it a blank screen would pass the
    // second.
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
}

// An image of one colour, as an asset of the keyed store would hold it.
std::shared_ptr<Engine::TextureAsset> SolidTexture(const std::filesystem::path& folder,
                                                   const std::string& name, std::uint8_t r, std::uint8_t g,
                                                   std::uint8_t b) {
    // A 4 by 4 image needs 16 pixels of four bytes each, in the order red, green, blue, alpha.
    Engine::PngImage image{4, 4, {}};
    for (int i = 0; i < 16; ++i) {
        image.pixels.insert(image.pixels.end(), {r, g, b, 255});
    }
    // The file must be written before Load reads it. Its name comes from the asset name, so two
    // textures in one folder need different names or the later one overwrites the earlier file.
    const std::string path = (folder / (name + ".png")).string();
    image.Write(path);
    return Engine::TextureAsset::Load(name, path);
}

// Makes a child element centred on its parent, with the size delta as its size: 20 by 20 on the
// 64-pixel screen covers 22 up to 42. The reference stays usable after the local pointer ends
// because the parented object lives on in the scene.
SceneObject& Panel(const char* name, Engine::Transform& parent, const Engine::Vector2& size,
                   const Color& color) {
    auto object = SceneObject::Create(name, &parent);
    object->AddComponent<Engine::RectTransform>()->SetSizeDelta(size);
    object->AddComponent<Engine::Image>()->SetColor(color);
    return *object;
}

// Returns the shared pointer, not a reference, so the test holds the root itself while it adds
// children to its transform.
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
    // The tint multiplies the texture channel by channel: red 128 * 1, green 255 * 0.5 and blue
    // 255 * 1 give (128, 128, 255). Each of the two inputs lowers a different channel, so leaving
    // out either one would show.
    auto texture = SolidTexture(engine.DataPath(), "Grey", 128, 255, 255);
    panel.GetComponent<Engine::Image>()->SetSprite(std::make_shared<Engine::SpriteAsset>("Grey", texture));
    renderer.Render();
    ExpectColor(Centre(), {128, 128, 255, 255});
    // Column and row 23 lie just inside the lower left corner at 22; the next two samples lie just
    // left of the panel and just above it.
    ExpectColor(renderer.PixelAt(23, 23), {128, 128, 255, 255});
    ExpectColor(renderer.PixelAt(20, 32), {0, 0, 0, 255});
    ExpectColor(renderer.PixelAt(32, 44), {0, 0, 0, 255});
}

TEST_F(RenderSystemTest, ASpriteThatCannotBeDecodedIsLoggedOnceAndNotDrawn) {
    ZELVANE_REQUIRE_RENDERER(renderer);
    auto canvas = RootCanvas();
    SceneObject& panel = Panel("Broken", canvas->transform(), {20, 20}, Color(1, 1, 1, 1));
    auto bytes = std::vector<std::uint8_t>{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    // The size is passed beside the bytes, so the asset can be built although its bytes are not an
    // image.
    auto texture = std::make_shared<Engine::TextureAsset>("Broken", bytes, 4, 4);
    panel.GetComponent<Engine::Image>()->SetSprite(std::make_shared<Engine::SpriteAsset>("Broken", texture));
    renderer.Render();
    // The second frame meets the same broken sprite again; the error count must still be one after
    // it.
    renderer.Render();
    ExpectColor(Centre(), {0, 0, 0, 255});
    EXPECT_EQ(engine.Console().Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(engine.Console().Contains(Engine::LogType::Error, "'Broken'"));
}

TEST_F(RenderSystemTest, ALinearFillGrowsFromItsOriginEdge) {
    ZELVANE_REQUIRE_RENDERER(renderer);
    auto canvas = RootCanvas();
    SceneObject& bar = Panel("Bar", canvas->transform(), {40, 20}, Color(1, 1, 1, 1));  // x 12..52, y 22..42
    auto* image = bar.GetComponent<Engine::Image>();
    using Method = Engine::Image::FillMethod;
    struct Case {
        const char* name;
        Engine::Image::Type type;
        Method method;
        int origin;
        float fillAmount;
        int firstX, lastX;  // the columns drawn (lastX < firstX: none)
        int firstY, lastY;  // the rows drawn
    };
    // The bar covers columns 12 to 51 and rows 22 to 41. A quarter of 40 columns is 10, so filling
    // from the right leaves 42 to 51; half of 20 rows is 10, so filling from the bottom leaves 22
    // to 31. The empty case ends at column 11, before its first column, so no pixel counts as
    // drawn.
    const Case cases[] = {
        {"Simple ignores the fill", Engine::Image::Type::Simple, Method::Horizontal, 0, 0.5f, 12, 51, 22, 41},
        {"from the left", Engine::Image::Type::Filled, Method::Horizontal, 0, 0.5f, 12, 31, 22, 41},
        {"from the right", Engine::Image::Type::Filled, Method::Horizontal, 1, 0.25f, 42, 51, 22, 41},
        {"from the bottom", Engine::Image::Type::Filled, Method::Vertical, 0, 0.5f, 12, 51, 22, 31},
        {"from the top", Engine::Image::Type::Filled, Method::Vertical, 1, 0.5f, 12, 51, 32, 41},
        {"empty", Engine::Image::Type::Filled, Method::Horizontal, 0, 0, 12, 11, 22, 41}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One image serves all cases, so each case sets every fill property and nothing is left
        // over from the case before.
        image->SetType(c.type);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.fillAmount);
        renderer.Render();
        // The scan goes two pixels beyond the bar on each side, which catches a fill that spills
        // over as well as one that falls short.
        for (int x = 10; x < 54; ++x) {
            for (int y = 20; y < 44; ++y) {
                const bool drawn = x >= c.firstX && x <= c.lastX && y >= c.firstY && y <= c.lastY;
                // An assert stops at the first wrong pixel; going on could print a message for
                // each of the 44 * 24 = 1056 pixels.
                ASSERT_EQ(renderer.PixelAt(x, y).r, drawn ? 255 : 0) << x << ", " << y;
            }
        }
    }
}

// Which quadrants of a square image a radial fill covers, sampled at their middles.
TEST_F(RenderSystemTest, ARadialFillSweepsRoundItsOrigin) {
    ZELVANE_REQUIRE_RENDERER(renderer);
    auto canvas = RootCanvas();
    SceneObject& dial = Panel("Dial", canvas->transform(), {40, 40}, Color(1, 1, 1, 1));  // 12..52
    auto* image = dial.GetComponent<Engine::Image>();
    image->SetType(Engine::Image::Type::Filled);
    using Method = Engine::Image::FillMethod;
    struct Case {
        const char* name;
        Method method;
        int origin;
        bool clockwise;
        float fillAmount;
        bool topLeft, topRight, bottomLeft, bottomRight;
    };
    // For Radial360 the sweep turns about the image's middle, for Radial180 about the middle of an
    // edge and for Radial90 about a corner. In the last case 0.6 of 90 degrees is 54, counted from
    // the bottom edge: the bottom-left sample lies at about 18 degrees and the top-left and
    // bottom-right ones at 45, all covered, while the top-right one at about 72 is not.
    const Case cases[] = {
        {"a quarter from the top, clockwise", Method::Radial360, 2, true, 0.25f, false, true, false, false},
        {"a quarter from the top, counter-clockwise", Method::Radial360, 2, false, 0.25f, true, false, false,
         false},
        {"a quarter from the bottom, clockwise", Method::Radial360, 0, true, 0.25f, false, false, true,
         false},
        {"half from the top, clockwise", Method::Radial360, 2, true, 0.5f, false, true, false, true},
        {"three quarters from the right, clockwise", Method::Radial360, 1, true, 0.75f, true, false, true,
         true},
        {"whole", Method::Radial360, 0, true, 1, true, true, true, true},
        {"nothing", Method::Radial360, 0, true, 0, false, false, false, false},
        {"half round the bottom edge, clockwise", Method::Radial180, 0, true, 0.5f, true, false, true, false},
        {"half round the left edge, counter-clockwise", Method::Radial180, 1, false, 0.5f, false, false, true,
         true},
        {"0.6 round the bottom-right corner, clockwise", Method::Radial90, 3, true, 0.6f, true, false, true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.fillAmount);
        renderer.Render();
        // The dial spans 12 to 52 and splits at 32, so its quadrants have their middles at 22 and
        // 42. Since y counts upwards, row 42 is the top half.
        EXPECT_EQ(renderer.PixelAt(22, 42).r, c.topLeft ? 255 : 0);
        EXPECT_EQ(renderer.PixelAt(42, 42).r, c.topRight ? 255 : 0);
        EXPECT_EQ(renderer.PixelAt(22, 22).r, c.bottomLeft ? 255 : 0);
        EXPECT_EQ(renderer.PixelAt(42, 22).r, c.bottomRight ? 255 : 0);
    }
}

// A 12-pixel sprite with a 4-pixel border: red corners, green edges, a blue middle.
std::shared_ptr<Engine::SpriteAsset> FramedSprite(const std::filesystem::path& folder) {
    Engine::PngImage image{12, 12, {}};
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            // Counts the axes on which the pixel lies in the border: (1, 1) gives 2, a red corner;
            // (5, 1) gives 1, a green edge; (5, 5) gives 0, the blue middle.
            const int outer = (x < 4 || x >= 8 ? 1 : 0) + (y < 4 || y >= 8 ? 1 : 0);
            image.pixels.insert(image.pixels.end(), {static_cast<std::uint8_t>(outer == 2 ? 255 : 0),
                                                     static_cast<std::uint8_t>(outer == 1 ? 255 : 0),
                                                     static_cast<std::uint8_t>(outer == 0 ? 255 : 0), 255});
        }
    }
    const std::string path = (folder / "Framed.png").string();
    image.Write(path);
    // The four equal values are the border widths, and they must match the 4-pixel bands painted
    // above for the slices to fall between the colours.
    return std::make_shared<Engine::SpriteAsset>("Framed", Engine::TextureAsset::Load("Framed", path),
                                                 Engine::Vector4(4, 4, 4, 4));
}

TEST_F(RenderSystemTest, ASlicedImageKeepsItsCornersAtAnySize) {
    ZELVANE_REQUIRE_RENDERER(renderer);
    auto canvas = RootCanvas();
    SceneObject& frame = Panel("Frame", canvas->transform(), {20, 20}, Color(1, 1, 1, 1));
    auto* image = frame.GetComponent<Engine::Image>();
    image->SetSprite(FramedSprite(engine.DataPath()));
    image->SetType(Engine::Image::Type::Sliced);
    auto* rect = frame.GetComponent<Engine::RectTransform>();
    // With this pivot a larger size grows only to the right and upwards, so offsets from the
    // screen's centre mean the same in each case.
    rect->SetPivot({0, 0});  // the lower left corner stays at the screen's centre
    struct Case {
        float width, height;
        int corner;  // pixels of each corner
    };
    // The corners stay 4 pixels while they fit. In a 6 by 6 frame two of them would need 8 pixels,
    // so they shrink to 3 each and meet in the middle. The 12 by 28 case keeps the sprite's own
    // width and stretches its height alone.
    for (const Case& c : {Case{20, 20, 4}, Case{30, 30, 4}, Case{12, 28, 4}, Case{6, 6, 3}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        rect->SetSizeDelta({c.width, c.height});
        renderer.Render();
        const auto pixel = [&](int x, int y) { return renderer.PixelAt(kSize / 2 + x, kSize / 2 + y); };
        const int right = static_cast<int>(c.width) - 1;
        const int top = static_cast<int>(c.height) - 1;
        for (const auto& [x, y] :
             {std::pair{0, 0}, std::pair{right, 0}, std::pair{0, top}, std::pair{right, top}}) {
            ExpectColor(pixel(x, y), {255, 0, 0, 255});
        }
        // The last pixel of the corner is all red; the next one is not (unless the corners meet).
        EXPECT_GT(pixel(c.corner - 1, c.corner - 1).r, 200);
        // At width 6 the corners take 3 * 2 = 6 pixels, leaving no edge or middle to sample, so
        // these checks are skipped.
        if (c.corner * 2 < static_cast<int>(c.width)) {
            EXPECT_LT(pixel(c.corner, c.corner - 1).r, 200);
            // At 20 by 20 the upper right corner starts at (16, 16), so (16, 15), one pixel below
            // it, must already belong to the edge.
            EXPECT_LT(pixel(right - c.corner + 1, top - c.corner).r, 200);
            EXPECT_GT(pixel(right - c.corner + 1, top - c.corner + 1).r, 200);
            // The wider tolerance leaves room for neighbouring colours blending in where the
            // slices are stretched.
            ExpectColor(pixel(static_cast<int>(c.width) / 2, 1), {0, 255, 0, 255}, 40);
            ExpectColor(pixel(static_cast<int>(c.width) / 2, static_cast<int>(c.height) / 2),
                        {0, 0, 255, 255}, 40);
        }
    }
}

// The content's speed gauge: a ring open at the bottom, lit clockwise from the lower left.
TEST_F(RenderSystemTest, TheGaugeMaterialLightsItsRingAsFarAsItsFill) {
    ZELVANE_REQUIRE_RENDERER(renderer);
    auto canvas = RootCanvas();
    SceneObject& gauge =
        Panel("Gauge", canvas->transform(), {40, 40}, Color(1, 1, 1, 1));  // 12..52, ring 16..20
    auto material = std::make_shared<Engine::Material>("UI/Gauge");
    // The renderer and the test share this material, so setting its fill in the loop changes the
    // next frame without assigning it again.
    gauge.AddComponent<Engine::CanvasRenderer>()->SetMaterial(material);
    struct Case {
        float fill;
        int left, upperRight, right;  // red of the ring there: 64 the faint track, 255 lit
    };
    // The samples lie 17 to 18 pixels from the centre, within the ring's 16 to 20. Half a fill
    // runs from the lower left up to the top, so the left sample is lit while the upper right and
    // right ones still show the track.
    for (const Case& c : {Case{0, 64, 64, 64}, Case{0.5f, 255, 64, 64}, Case{1, 255, 255, 255}}) {
        SCOPED_TRACE(c.fill);
        material->SetFloat("_FillAmount", c.fill);
        renderer.Render();
        EXPECT_NEAR(renderer.PixelAt(14, 32).r, c.left, 4);
        EXPECT_NEAR(renderer.PixelAt(44, 44).r, c.upperRight, 4);
        EXPECT_NEAR(renderer.PixelAt(50, 32).r, c.right, 4);
        EXPECT_EQ(renderer.PixelAt(32, 14).r, 0);  // the opening at the bottom
        EXPECT_EQ(renderer.PixelAt(32, 32).r, 0);  // inside the ring
    }
    // Checks that drawing the gauge logged no errors in any of the frames.
    EXPECT_EQ(engine.Console().Count(Engine::LogType::Error), 0u);
}

// A UI shader that shows the texture "_Sampled", a global one unless its material has its own.
constexpr const char* kSampledFragment = R"(#version 300 es
precision mediump float;
in vec2 vUV;
uniform sampler2D _Sampled;
out vec4 fragColor;
void main() { fragColor = texture(_Sampled, vUV); }
)";

TEST_F(RenderSystemTest, AGlobalTextureIsSampledByADrawUnlessItsMaterialHasItsOwn) {
    ZELVANE_REQUIRE_RENDERER(renderer);
    // The gauge's vertex stage is borrowed so that the test has to write only a fragment shader;
    // it must supply the vUV that this fragment reads.
    const auto vertex = Engine::ShaderProgram::Find("UI/Gauge")->Sources(0, {}).vertex;
    Engine::ShaderProgram::Register(std::make_shared<Engine::ShaderProgram>(
        "Test/Sampled", std::vector<Engine::ShaderProgram::Pass>{{vertex, kSampledFragment}}));
    auto canvas = RootCanvas();
    SceneObject& panel = Panel("Panel", canvas->transform(), {20, 20}, Color(1, 1, 1, 1));
    // The material refers to the program by the name registered just above, so the registration
    // has to come first.
    auto material = std::make_shared<Engine::Material>("Test/Sampled");
    panel.AddComponent<Engine::CanvasRenderer>()->SetMaterial(material);
    // The material has no _Sampled of its own yet, so the draw falls back to this green. Once the
    // material gets a red one, red wins although the global texture is still set.
    Engine::Shader::SetGlobalTexture("_Sampled", Engine::Texture2D::Solid("Green", 0, 255, 0, 255));
    renderer.Render();
    ExpectColor(Centre(), {0, 255, 0, 255});
    material->SetTexture("_Sampled", Engine::Texture2D::Solid("Red", 255, 0, 0, 255));
    renderer.Render();
    ExpectColor(Centre(), {255, 0, 0, 255});
    // Textures go while their context is still there.
    Engine::Shader::SetGlobalTexture("_Sampled", nullptr);
}

TEST_F(RenderSystemTest, AnElementWhoseShaderCannotBeFoundIsLeftOutAndLoggedOnce) {
    ZELVANE_REQUIRE_RENDERER(renderer);
    auto canvas = RootCanvas();
    SceneObject& panel = Panel("Panel", canvas->transform(), {20, 20}, Color(1, 1, 1, 1));
    panel.AddComponent<Engine::CanvasRenderer>()->SetMaterial(
        std::make_shared<Engine::Material>("UI/NoSuchShader"));
    // The child covers only 30 up to 34, so (24, 24) tests the panel alone while the centre tests
    // the child.
    Panel("Child", panel.transform(), {4, 4}, Color(0, 1, 0, 1));
    renderer.Render();
    // Drawing twice shows that the missing shader is reported for the first frame and not again.
    renderer.Render();
    ExpectColor(renderer.PixelAt(24, 24), {0, 0, 0, 255});
    ExpectColor(Centre(), {0, 255, 0, 255});  // its children still draw
    EXPECT_EQ(engine.Console().Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(engine.Console().Contains(Engine::LogType::Error, "UI/NoSuchShader"));
}

TEST_F(RenderSystemTest, LaterUIElementsCoverEarlierOnesAndGroupsFadeTheirSubtree) {
    ZELVANE_REQUIRE_RENDERER(renderer);
    auto canvas = RootCanvas();
    // Both panels have the same size and place, so the centre pixel shows only the order in which
    // siblings are drawn.
    Panel("Back", canvas->transform(), {32, 32}, Color(1, 0, 0, 1));
    SceneObject& front = Panel("Front", canvas->transform(), {32, 32}, Color(0, 0, 1, 1));
    renderer.Render();
    ExpectColor(Centre(), {0, 0, 255, 255});
    // A group at half alpha: red at 0.5 over black, blue at 0.5 over that.
    canvas->AddComponent<Engine::CanvasGroup>()->SetAlpha(0.5f);
    renderer.Render();
    // Red over black gives 255 * 0.5 = 128. Blue at 0.5 then halves that red to 64 and adds 128 of
    // its own.
    ExpectColor(Centre(), {64, 0, 128, 255}, 3);
    // A group at half alpha under a group at half alpha: the front panel shows at a quarter.
    front.AddComponent<Engine::CanvasGroup>()->SetAlpha(0.5f);
    // Nested group alphas multiply: 0.5 * 0.5 = 0.25. Blue adds 255 * 0.25 = 64, and red keeps 128
    // * 0.75 = 96.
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
    // Raising the first canvas above the overlay's order of 1 reverses the two. Its front panel is
    // still hidden, so red at 0.5 blends with the green below into 128 of each.
    canvas->GetComponent<Engine::Canvas>()->SetSortingOrder(2);
    renderer.Render();
    ExpectColor(Centre(), {128, 128, 0, 255}, 3);  // the faded red panel over the green cover
}

TEST_F(RenderSystemTest, ARenderTextureCameraIsShownThroughARawImage) {
    ZELVANE_REQUIRE_RENDERER(renderer);
    auto texture = Engine::RenderTexture::Make(16, 16, 24);
    auto previewObject = SceneObject::Create("PreviewCamera");
    // The second camera and its model sit 100 units to the side, outside the main camera's view,
    // so yellow can reach the screen only through the texture.
    previewObject->transform().SetPosition({100, 0, 0});
    auto* preview = previewObject->AddComponent<Engine::Camera>();
    // A camera with a target draws into that texture instead of the screen, which is why pixel (5,
    // 5), outside the picture, stays black.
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
    // Cyan at alpha 0.5 over the black background halves its green and blue from 255 to 128.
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
    // At 60 by 60 the content would cover 2 up to 62, well beyond the view's 22 to 42 on all
    // sides, so there is something to clip.
    Panel("Content", view->transform(), {60, 60}, Color(1, 1, 1, 1));
    Panel("Beside", canvas->transform(), {60, 4}, Color(0, 1, 0, 1));  // after the view: not clipped
    renderer.Render();
    ExpectColor(Centre(), {0, 255, 0, 255});
    // Row 40 is inside the view but above the green strip, which covers rows 30 to 33. The next
    // two samples lie within the content's own rectangle but outside the view, to its left and
    // above it, and must stay black.
    ExpectColor(renderer.PixelAt(32, 40), {255, 255, 255, 255});
    ExpectColor(renderer.PixelAt(10, 40), {0, 0, 0, 255});
    ExpectColor(renderer.PixelAt(32, 50), {0, 0, 0, 255});
    // The strip shows at column 5, outside the view, so the clipping ended with the view's own
    // subtree.
    ExpectColor(renderer.PixelAt(5, 32), {0, 255, 0, 255});
}

}  // namespace
