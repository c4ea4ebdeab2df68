/*
 * Checks that a lighting component copies its config into the global render settings, and that the
 * copied reflection shows in a rendered pixel. The tests share one pattern: attach the component,
 * set its config, step the engine so it starts, then read the globals. Because those globals are
 * static and outlive a test's engine, each test resets them at its end.
 */
#include "tech-art-tools/Runtime/Lighting/LevelLightingSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/KeyedAssetStore.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Cubemap.h"
#include "engine/Rendering/MeshFilter.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Rendering/RenderSettings.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Screen.h"
#include "tests/support/HeadlessRenderer.h"
#include "tests/support/TestEngine.h"

namespace {

using Engine::Color;
using Engine::RenderSettings;
using KalvoraGames::Graphics::Lighting::LevelLightingSettings;
using KalvoraGames::Graphics::Lighting::LightingSettingsConfig;

// Globals that differ from every value a config below writes.
void SetMarkers() {
    // These values are repeated in the markers expectation of the first test, so a change here
    // needs the same change there.
    RenderSettings::SetAmbientMode(Engine::AmbientMode::Flat);
    RenderSettings::SetAmbientSkyColor(Color(0.7f, 0.7f, 0.7f, 1));
    RenderSettings::SetAmbientEquatorColor(Color(0.6f, 0.6f, 0.6f, 1));
    RenderSettings::SetAmbientGroundColor(Color(0.5f, 0.5f, 0.5f, 1));
    RenderSettings::SetCustomReflection(Engine::Cubemap::Solid("Marker", 1, 2, 3));
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(Engine::FogMode::ExponentialSquared);
    RenderSettings::SetFogColor(Color(0.4f, 0.4f, 0.4f, 1));
    RenderSettings::SetFogStartDistance(11);
    RenderSettings::SetFogEndDistance(22);
    RenderSettings::SetSubtractiveShadowColor(Color(0.3f, 0.3f, 0.3f, 1));
}

// Filled by position in the tests, so the order of the fields is part of its use: swapping two
// colours would still compile and compare the wrong globals.
struct Expected {
    Engine::AmbientMode ambientMode;
    Color sky, equator, ground;
    std::string reflection;  // "" for none
    bool fog;
    Engine::FogMode fogMode;
    Color fogColor;
    float fogStart, fogEnd;
    Color shadow;
};

void ExpectGlobals(const Expected& e) {
    EXPECT_EQ(RenderSettings::ambientMode(), e.ambientMode);
    EXPECT_EQ(RenderSettings::ambientSkyColor(), e.sky);
    EXPECT_EQ(RenderSettings::ambientEquatorColor(), e.equator);
    EXPECT_EQ(RenderSettings::ambientGroundColor(), e.ground);
    auto reflection = RenderSettings::customReflection();
    // A missing cube map is turned into an empty name, so one comparison covers both "none" and
    // "this one" without dereferencing null.
    EXPECT_EQ(reflection ? reflection->name() : "", e.reflection);
    EXPECT_EQ(RenderSettings::fog(), e.fog);
    EXPECT_EQ(RenderSettings::fogMode(), e.fogMode);
    EXPECT_EQ(RenderSettings::fogColor(), e.fogColor);
    EXPECT_EQ(RenderSettings::fogStartDistance(), e.fogStart);
    EXPECT_EQ(RenderSettings::fogEndDistance(), e.fogEnd);
    EXPECT_EQ(RenderSettings::subtractiveShadowColor(), e.shadow);
}

// Each colour puts the shade in a different channel or pair of channels, so a component that mixed
// up two colours would be caught. The distances scale with it too: 0.5 gives fog from 5 to 50, and
// 0.25 gives 2.5 to 25.
LightingSettingsConfig Authored(float shade, const std::string& reflection) {
    LightingSettingsConfig config;
    config.AmbientMode = Engine::AmbientMode::Flat;
    config.AmbientSkyColor = Color(shade, 0, 0, 1);
    config.AmbientEquatorColor = Color(0, shade, 0, 1);
    config.AmbientGroundColor = Color(0, 0, shade, 1);
    config.ReflectionCubeMap = Engine::AssetReference(reflection);
    config.FogEnabled = false;
    config.FogMode = Engine::FogMode::Exponential;
    config.FogColor = Color(shade, shade, 0, 1);
    config.FogStartDistance = shade * 10;
    config.FogEndDistance = shade * 100;
    config.RealtimeShadowColor = Color(0, shade, shade, 1);
    return config;
}

// Repeats the formulas of Authored instead of reading the config, and must be kept in step with
// it. The reflection is the name expected in the globals, which can differ from the key in the
// config: an unreadable key is expected to end as "".
Expected FromAuthored(float shade, const std::string& reflection) {
    return {Engine::AmbientMode::Flat, Color(shade, 0, 0, 1), Color(0, shade, 0, 1), Color(0, 0, shade, 1),
            reflection, false, Engine::FogMode::Exponential, Color(shade, shade, 0, 1), shade * 10, shade * 100,
            Color(0, shade, shade, 1)};
}

// A cube map of the content (six faces side by side).
constexpr const char* kReflection = "Reflection_Level_001";

struct Case {
    const char* name;
    // Configs of the level components started one after another (null: an empty field).
    std::vector<std::shared_ptr<const LightingSettingsConfig>> levels;
    Expected expected;
    // The number of error messages expected in the console; cases that leave it out require none.
    unsigned errors = 0;
};

TEST(LevelLightingSettingsTest, StartingWritesTheAssetIntoTheGlobalSettings) {
    const Expected markers{Engine::AmbientMode::Flat, Color(0.7f, 0.7f, 0.7f, 1), Color(0.6f, 0.6f, 0.6f, 1),
                           Color(0.5f, 0.5f, 0.5f, 1), "Marker", true, Engine::FogMode::ExponentialSquared,
                           Color(0.4f, 0.4f, 0.4f, 1), 11, 22, Color(0.3f, 0.3f, 0.3f, 1)};
    // What a default-constructed config writes. It differs from the markers in each field, so a
    // field the component forgot to write would keep its marker and fail.
    const Expected defaults{Engine::AmbientMode::Trilight, Color(0, 0, 0, 0), Color(0, 0, 0, 0), Color(0, 0, 0, 0),
                            "", false, Engine::FogMode::Linear, Color(0, 0, 0, 0), 0, 0,
                            Color(0.09f, 0.09f, 0.31f, 1)};
    // Wraps a config in the shared pointer SetConfig takes; config({}) therefore stands for an
    // asset with nothing authored, unlike the null pointer of the first case, which stands for no
    // asset.
    auto config = [](LightingSettingsConfig value) { return std::make_shared<const LightingSettingsConfig>(value); };
    const Case cases[] = {
        {"an empty field leaves every global as it was", {nullptr}, markers},
        {"the code defaults", {config({})}, defaults},
        {"fog off still writes its mode, colour and distances",
         {config(Authored(0.5f, kReflection))},
         FromAuthored(0.5f, kReflection)},
        {"a second level overwrites the first",
         {config(Authored(0.5f, kReflection)), config(Authored(0.25f, ""))},
         FromAuthored(0.25f, "")},
        {"a reflection that cannot be read is cleared (logged)",
         {config(Authored(0.5f, "NoSuchCubeMap"))},
         FromAuthored(0.5f, ""),
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TestEngine engine;
        // The markers go in before a component starts, so what the globals hold afterwards shows
        // which of them were written.
        SetMarkers();
        // Keeps the earlier level's object alive while the next one starts, so the overwrite is
        // tested with both present.
        std::vector<std::shared_ptr<Engine::SceneObject>> objects;
        for (const auto& level : c.levels) {
            objects.push_back(Engine::SceneObject::Create("Lighting"));
            objects.back()->AddComponent<LevelLightingSettings>()->SetConfig(level);
            // Stepping after each component makes them start one by one in list order. In the
            // two-level case the fog start goes from 11 to 5 and then to 2.5, and the last value
            // is the one checked.
            engine.Step();
        }
        ExpectGlobals(c.expected);
        EXPECT_EQ(engine.Console().Count(Engine::LogType::Error), c.errors);
        RenderSettings::Reset();
    }
}

// Level_001's own asset, with and without its reflection, on a grey box in front of a camera.
TEST(LevelLightingSettingsTest, TheLevelsReflectionChangesThePicture) {
    Testing::TestEngine engine;
    Testing::HeadlessRenderer renderer;
    ZELVANE_REQUIRE_RENDERER(renderer);
    // In a 32 by 32 picture, pixel (16, 16) read below lies at the centre, where the box stands
    // straight ahead of the camera.
    Engine::Screen::SetResolution(32, 32);
    auto camera = Engine::SceneObject::Create("Camera");
    camera->AddComponent<Engine::Camera>();
    auto box = Engine::SceneObject::Create("Box");
    box->transform().SetPosition({0, 0, 3});
    box->AddComponent<Engine::MeshFilter>()->SetPrimitive(Engine::PrimitiveType::Cube);
    box->AddComponent<Engine::MeshRenderer>()->SetColor(Color(0.5f, 0.5f, 0.5f, 1));
    const auto level =
        Engine::KeyedAssetStore::Main()->LoadConfigNow<LightingSettingsConfig>("Level_001_LightingSettings");
    // The step has to come before the render: it starts the component, which writes the globals
    // that the picture is then drawn with.
    auto picture = [&](const LightingSettingsConfig& config) {
        auto object = Engine::SceneObject::Create("Lighting");
        object->AddComponent<LevelLightingSettings>()->SetConfig(
            std::make_shared<const LightingSettingsConfig>(config));
        engine.Step();
        renderer.Render();
        return renderer.PixelAt(16, 16);
    };
    // A copy of the level's config with just the reflection emptied, so a difference between the
    // two pictures can come from nothing else in the config.
    LightingSettingsConfig without = level;
    without.ReflectionCubeMap = Engine::AssetReference();
    // The picture without the reflection is taken first, because the checks that follow expect the
    // level's cube map still to be in the globals.
    const Engine::Color32 plain = picture(without);
    const Engine::Color32 reflecting = picture(level);
    ASSERT_TRUE(RenderSettings::customReflection());
    EXPECT_EQ(RenderSettings::customReflection()->faceSize(), 32);
    // Absolute differences are summed so that a brighter red cannot cancel a darker blue. A change
    // of 7 in each channel gives 21 and passes; a total of 20 does not.
    EXPECT_GT(std::abs(plain.r - reflecting.r) + std::abs(plain.g - reflecting.g) +
                  std::abs(plain.b - reflecting.b),
              20);
    Engine::Screen::Reset();
    RenderSettings::Reset();
}

// Starting writes a fog start of 0.5 * 10 = 5, the test overwrites it with 99, and ValuesValidated
// must bring back 5. No step lies between the call and the check, so the call itself has to do the
// writing.
TEST(LevelLightingSettingsTest, ValidatedValuesAreAppliedAgain) {
    Testing::TestEngine engine;
    auto object = Engine::SceneObject::Create("Lighting");
    auto* settings = object->AddComponent<LevelLightingSettings>();
    settings->SetConfig(std::make_shared<const LightingSettingsConfig>(Authored(0.5f, "")));
    engine.Step();
    RenderSettings::SetFogStartDistance(99);
    settings->ValuesValidated();
    EXPECT_EQ(RenderSettings::fogStartDistance(), 5.0f);
    RenderSettings::Reset();
}

}  // namespace
