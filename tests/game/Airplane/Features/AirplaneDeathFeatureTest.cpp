/*
 * Plays bot and player deaths in a simulated engine and checks the explosions, the death camera
 * and the timing. The fixture writes a small content folder with one explosion prefab, installs
 * it, and builds the feature on a fake camera service and a real asset service. Initialize has to
 * finish loading the template before a death can show effects. A death is a task that advances as
 * frames run, so tests step the engine and compare engine time and the explosions in the scene
 * with what is expected.
 */
#include "game/Scripts/Airplane/Features/AirplaneDeathFeature.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>

#include "engine/Assets/ContentScenes.h"
#include "engine/Assets/KeyedAssetStore.h"
#include "engine/Loop/Time.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneManager.h"
#include "framework/asset-service/Runtime/KeyedAssetsService.h"
#include "framework/asset-service/Runtime/ResourcesStorageData.h"
#include "tests/game/Airplane/View/ViewsTestRig.h"
#include "tests/support/TestEngine.h"

namespace {

namespace Z = KalvoraGames::Zelvane;
using ViewsTestRig::FakeLogic;
using Z::EVirtualCameraKey;
using Z::Death::AirplaneDeathFeature;

// Looks cameras up in a map that a test fills; a missing key gives false and a null camera.
class FakeCameras final : public Z::IVirtualCameraService {
public:
    std::map<EVirtualCameraKey, Engine::VirtualCamera*> cameras;
    Engine::VirtualCamera* EnableCameraByKey(EVirtualCameraKey, bool) override { return nullptr; }
    bool TryGetCameraByKey(EVirtualCameraKey key, Engine::VirtualCamera*& camera) override {
        const auto found = cameras.find(key);
        camera = found == cameras.end() ? nullptr : found->second;
        return found != cameras.end();
    }
};

class AirplaneDeathFeatureTest : public ::testing::Test {
protected:
    AirplaneDeathFeatureTest() {
        const auto folder = engine.DataPath() / "content";
        std::filesystem::create_directories(folder / "prefabs");
        // The temporary stream closes at the end of the statement, so the catalog is on disk
        // before the content is installed and the store opens the folder.
        std::ofstream(folder / "catalog.json")
            << R"({"assets": [{"key": "Explosion_002_Prefab", "type": "prefab", "path": "prefabs/Explosion.json"}]})";
        std::ofstream(folder / "prefabs/Explosion.json") << R"({"name": "Explosion"})";
        Engine::ContentScenes::Install(folder.string());
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Level"));
        assets = std::make_shared<KalvoraGames::AssetService::KeyedAssetsService>(
            std::make_shared<KalvoraGames::AssetService::ResourcesStorageData>(),
            std::make_shared<Engine::KeyedAssetStore>(folder.string()));
        feature = std::make_shared<AirplaneDeathFeature>(cameras, assets);
        // The explosions are measured from this interpolated position.
        plane->interpolated->SetPosition({10.0f, 20.0f, 30.0f});
    }

    // Loading needs frames to progress, so they are run until the task is done. A failed assertion
    // here leaves only this helper, not the calling test.
    void Initialize() {
        auto task = feature->Initialize(nullptr);
        RunUntil([&] { return task.IsCompleted(); });
        ASSERT_TRUE(task.IsCompletedSuccessfully());
    }
    // Checks the condition before the first frame and after each one. It gives up silently at the
    // limit, 500 frames or 5 s by default, so callers have to assert the outcome themselves.
    template <class F>
    int RunUntil(F done, int limit = 500) {
        int frames = 0;
        while (!done() && frames < limit) {
            engine.RunFrames(1);
            ++frames;
        }
        return frames;
    }
    static std::vector<Engine::SceneObject*> Explosions() {
        std::vector<Engine::SceneObject*> found;
        for (auto* object : Engine::AllSceneObjects(true)) {
            // Spawned copies carry the prefab's name with "(Clone)" added, which keeps other scene
            // objects out of the count.
            if (object->name() == "Explosion(Clone)") {
                found.push_back(object);
            }
        }
        return found;
    }

    // 10 ms frames, so the 50 ms pauses are five frames each.
    Testing::TestEngine engine{0.01};
    std::shared_ptr<FakeCameras> cameras = std::make_shared<FakeCameras>();
    std::shared_ptr<KalvoraGames::AssetService::KeyedAssetsService> assets;
    std::shared_ptr<AirplaneDeathFeature> feature;
    std::shared_ptr<FakeLogic> plane = FakeLogic::Make("player", true);
};

TEST_F(AirplaneDeathFeatureTest,
       ABotsDeathSpawnsFiveScaledExplosionsAroundItAndClearsThemAfterAQuarterSecond) {
    Initialize();
    const float start = Engine::Time::time();
    auto death = feature->BotDeathProcess(plane);
    // The peak is tracked frame by frame, because the explosions appear one after another and are
    // cleared at the end.
    std::size_t most = 0;
    const int frames = RunUntil([&] {
        const auto now = Explosions();
        most = std::max(most, now.size());
        for (auto* effect : now) {
            // The effects are scattered around the plane, up to 3, 2 and 4 units away on x, y and
            // z.
            const auto offset = effect->transform().position() - Engine::Vector3{10.0f, 20.0f, 30.0f};
            EXPECT_LE(std::abs(offset.x), 3.0f);
            EXPECT_LE(std::abs(offset.y), 2.0f);
            EXPECT_LE(std::abs(offset.z), 4.0f);
            EXPECT_EQ(effect->transform().localScale(), (Engine::Vector3{5.0f, 5.0f, 5.0f}));
        }
        return death.IsCompleted();
    });
    EXPECT_EQ(most, 5u);
    // Each pause ends in the first frame after it is due: up to one 10 ms frame late.
    EXPECT_GE(Engine::Time::time() - start, 0.25f - 1e-4f) << frames;
    // Five pauses of 0.05 s make 0.25 s, and five delays of up to 0.01 s add at most 0.05 s. The
    // 1e-4 absorbs float rounding.
    EXPECT_LE(Engine::Time::time() - start, 0.30f + 1e-4f) << frames;
    // The scene is inspected one frame after completion, which gives removed objects time to leave
    // it.
    engine.RunFrames(1);
    EXPECT_TRUE(Explosions().empty());
}

TEST_F(AirplaneDeathFeatureTest, APlayersDeathMovesTheDeathCameraAndPausesASecondAfterTheExplosions) {
    Initialize();
    auto gameCamera = Engine::SceneObject::Create("Game")->AddComponent<Engine::VirtualCamera>();
    auto deathCamera = Engine::SceneObject::Create("Death")->AddComponent<Engine::VirtualCamera>();
    gameCamera->transform().SetPosition({1.0f, 2.0f, 3.0f});
    for (bool withDeathCamera : {true, false}) {
        SCOPED_TRACE(withDeathCamera ? "with a death camera" : "without a death camera");
        cameras->cameras = {{EVirtualCameraKey::Game, gameCamera}};
        if (withDeathCamera) {
            cameras->cameras[EVirtualCameraKey::Death] = deathCamera;
        }
        // Back to the origin, so that the second pass can tell an untouched camera from one moved
        // by the first.
        deathCamera->transform().SetPosition(Engine::Vector3::zero());
        const float start = Engine::Time::time();
        auto death = feature->UserDeathProcess(plane);
        // The death camera goes 10 units above the game camera: (1, 2, 3) becomes (1, 12, 3).
        const Engine::Vector3 expected =
            withDeathCamera ? Engine::Vector3{1.0f, 12.0f, 3.0f} : Engine::Vector3::zero();
        // No frame has run yet, so the move has to happen inside the call, before the first pause.
        EXPECT_EQ(deathCamera->transform().position(), expected);
        EXPECT_TRUE(deathCamera->enabled());

        // By now the explosions have been spawned, but the extra second is still running. The
        // effects therefore have to stay until that pause ends.
        RunUntil([&] { return Engine::Time::time() - start > 1.0f; });
        EXPECT_FALSE(death.IsCompleted());
        EXPECT_EQ(Explosions().size(), 5u);
        RunUntil([&] { return death.IsCompleted(); });
        EXPECT_GE(Engine::Time::time() - start, 1.25f - 1e-4f);
        // Six pauses, 5 * 0.05 s + 1 s = 1.25 s, can each end one 0.01 s frame late, which gives
        // 1.31 s.
        EXPECT_LE(Engine::Time::time() - start, 1.31f + 1e-4f);
        engine.RunFrames(1);
        EXPECT_TRUE(Explosions().empty());
    }
}

TEST_F(AirplaneDeathFeatureTest, DisposeEndsARunningDeathAtOnceAndClearsItsEffects) {
    Initialize();
    auto death = feature->UserDeathProcess(plane);
    // 40 frames are 0.4 s, past the five explosions and inside the one-second pause.
    engine.RunFrames(40);
    ASSERT_FALSE(death.IsCompleted());
    feature->Dispose();
    // Checked before another frame runs: the task ends within Dispose, and as a success rather
    // than a failure.
    EXPECT_TRUE(death.IsCompletedSuccessfully());
    engine.RunFrames(1);
    EXPECT_TRUE(Explosions().empty());
    // A second call has to be harmless.
    feature->Dispose();
}

TEST_F(AirplaneDeathFeatureTest, WithoutItsTemplateADeathIsReportedAndPlaysNoExplosions) {
    // Initialize is skipped on purpose, so the template is absent although the catalog lists it.
    // The task finishes within the call, without a frame.
    auto death = feature->BotDeathProcess(plane);
    EXPECT_TRUE(death.IsCompletedSuccessfully());
    EXPECT_TRUE(engine.Console().Contains(Engine::LogType::Error, "'Explosion_002_Prefab' is not loaded"));
    EXPECT_TRUE(Explosions().empty());
}

}  // namespace
