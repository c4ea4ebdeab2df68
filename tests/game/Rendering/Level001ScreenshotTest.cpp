/*
 * Renders the level in two moments, before a race and during one, and compares the pixels with
 * stored reference pictures. A test creates the renderer first, then the race, advances the game
 * to the wanted moment and takes one picture at the end. The steps and the steering input are
 * fixed, so that runs reach the same scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Rendering/PngImage.h"
#include "engine/Rendering/RenderPipelineAsset.h"
#include "tests/support/HeadlessRenderer.h"
#include "tests/support/ImageComparison.h"
#include "tests/support/RaceHarness.h"

namespace {

const std::string kReferences = std::string(ZELVANE_SOURCE_DIR) + "/tests/game/Rendering/references/";

// Installs the pipeline from the content just when none is set, and does so before rendering, as
// it decides how the frame looks. The pixels are read after the render call.
Engine::PngImage Picture(Testing::HeadlessRenderer& renderer) {
    if (!renderer.System().renderPipeline()) {
        renderer.System().SetRenderPipeline(Engine::RenderPipelineAsset::FromContent());
    }
    renderer.Render();
    return {renderer.width(), renderer.height(), renderer.Pixels()};
}

// The level as it stands before a race, through its lobby camera.
TEST(Level001ScreenshotTest, TheLobbyMatchesItsReference) {
    Testing::HeadlessRenderer renderer;
    ZELVANE_REQUIRE_RENDERER(renderer);
    Testing::RaceHarness race({});
    race.Engine.RunFrames(2);
    EXPECT_EQ(Testing::MatchReference(Picture(renderer), kReferences + "Level_001_Lobby.png"), "");
}

// Three seconds into the race, seen through the chase camera.
TEST(Level001ScreenshotTest, AMomentOfTheRaceMatchesItsReference) {
    Testing::HeadlessRenderer renderer;
    ZELVANE_REQUIRE_RENDERER(renderer);
    Testing::RaceHarness race({});
    race.StartRace();
    race.SetFinger(0.6f);
    // 180 fixed steps make up the three seconds, at 60 steps a second; another count would move
    // the planes and the camera away from the reference.
    for (int i = 0; i < 180; ++i) {
        race.StepFixed();
    }
    EXPECT_EQ(Testing::MatchReference(Picture(renderer), kReferences + "Level_001_Race.png"), "");
}

}  // namespace
