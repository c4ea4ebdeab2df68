#include <gtest/gtest.h>

#include <string>

#include "engine/Math/Quaternion.h"
#include "engine/Rendering/PngImage.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "game/Scripts/Airplane/IAirplaneLogic.h"
#include "game/Scripts/TransformReference/ITransformReference.h"
#include "tests/support/HeadlessRenderer.h"
#include "tests/support/ImageComparison.h"
#include "tests/support/RaceHarness.h"

namespace {

const std::string kReferences = std::string(ZELVANE_SOURCE_DIR) + "/tests/game/Rendering/references/";

Engine::PngImage Picture(Testing::HeadlessRenderer& renderer) {
    renderer.Render();
    return {renderer.width(), renderer.height(), renderer.Pixels()};
}

Engine::SceneObject* Find(const std::string& name) {
    for (Engine::SceneObject* object : Engine::AllSceneObjects(true)) {
        if (object->name() == name) {
            return object;
        }
    }
    return nullptr;
}

// The level as it stands before a race, through its lobby camera.
TEST(Level001ScreenshotTest, TheLobbyMatchesItsReference) {
    Testing::HeadlessRenderer renderer;
    ZELVANE_REQUIRE_RENDERER(renderer);
    Testing::RaceHarness race({});
    race.Engine.RunFrames(2);
    EXPECT_EQ(Testing::MatchReference(Picture(renderer), kReferences + "Level_001_Lobby.png"), "");
}

// Three seconds into the race, seen from behind the player. The harness has no chase camera,
// so the game camera is put where the chase would hold it.
TEST(Level001ScreenshotTest, AMomentOfTheRaceMatchesItsReference) {
    Testing::HeadlessRenderer renderer;
    ZELVANE_REQUIRE_RENDERER(renderer);
    Testing::RaceHarness race({});
    Engine::SceneObject* lobby = Find("LobbyVirtualCamera");
    Engine::SceneObject* game = Find("GameVirtualCamera");
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(game, nullptr);
    lobby->SetActive(false);
    game->SetActive(true);
    race.StartRace();
    race.SetFinger(0.6f);
    for (int i = 0; i < 180; ++i) {
        const auto plane = race.User->InterpolatedTransformReference();
        const Engine::Quaternion heading = plane->Rotation();
        game->transform().SetPosition(plane->Position() + heading * Engine::Vector3(0, 6, -22));
        game->transform().SetRotation(heading * Engine::Quaternion::Euler(10, 0, 0));
        race.StepFixed();
    }
    EXPECT_EQ(Testing::MatchReference(Picture(renderer), kReferences + "Level_001_Race.png"), "");
}

}  // namespace
