/*
 * Checks that switching gameplay cameras by key leaves just the requested one enabled, and that
 * the brain's default blend time decides between a cut and a blend. The fixture puts a brain and
 * three keyed cameras into a scene and hands them to a repository. The service is built on first
 * use, so a test can destroy a camera or replace the pairs before the service sees the repository.
 * Tests then call the service by key and read the result back from the cameras and the brain,
 * which the fixture shares with it.
 */
#include "game/Scripts/Game/GameplayCamera/VirtualCameraService.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/Rendering/Camera.h"
#include "engine/Scene/ObjectOperations.h"
#include "game/Scripts/Game/GameplayCamera/KeyNotFoundException.h"
#include "game/Scripts/Game/GameplayCamera/SceneVirtualCameraKeyValueRepository.h"
#include "tests/support/TestEngine.h"

namespace {

using KalvoraGames::Zelvane::EVirtualCameraKey;
using KalvoraGames::Zelvane::KeyNotFoundException;
using KalvoraGames::Zelvane::SceneVirtualCameraKeyValueRepository;
using KalvoraGames::Zelvane::VirtualCameraService;

class VirtualCameraServiceTest : public ::testing::Test {
protected:
    VirtualCameraServiceTest() {
        brainObject->AddComponent<Engine::Camera>();
        // A value other than zero, so that a restored blend time can be told apart from the zero
        // of an instant switch.
        brain->SetDefaultBlendTime(1.5f);
        std::vector<SceneVirtualCameraKeyValueRepository::CameraKvp> pairs;
        for (auto key : {EVirtualCameraKey::Lobby, EVirtualCameraKey::Game, EVirtualCameraKey::PostGame}) {
            auto object = Engine::SceneObject::Create("Camera " + KalvoraGames::Zelvane::ToString(key));
            cameras[key] = object->AddComponent<Engine::VirtualCamera>();
            pairs.push_back({key, Engine::Ref<Engine::VirtualCamera>(cameras[key])});
        }
        repository->SetCameras(pairs);
        repository->SetVirtualCameraBrain(brain);
    }

    // Lists the flags in the map's key order, not in order of insertion: Lobby, Game, PostGame.
    // {false, true, false} therefore means that only Game is on. A camera erased from the map
    // shortens the list.
    std::vector<bool> Enabled() {
        std::vector<bool> result;
        for (const auto& [key, camera] : cameras) {
            result.push_back(camera->enabled());
        }
        return result;
    }

    // Members are built in declaration order, so the engine exists before the scene objects below
    // are created and is destroyed after the other members.
    Testing::TestEngine engine;
    std::shared_ptr<Engine::SceneObject> brainObject = Engine::SceneObject::Create("Main Camera");
    Engine::CameraBrain* brain = brainObject->AddComponent<Engine::CameraBrain>();
    std::map<EVirtualCameraKey, Engine::VirtualCamera*> cameras;
    SceneVirtualCameraKeyValueRepository* repositoryComponent =
        Engine::SceneObject::Create("Cameras")->AddComponent<SceneVirtualCameraKeyValueRepository>();
    // The scene owns the component; the service's handle shares that ownership.
    std::shared_ptr<SceneVirtualCameraKeyValueRepository> repository{repositoryComponent->shared_from_this(),
                                                                     repositoryComponent};
    std::unique_ptr<VirtualCameraService> service;

    VirtualCameraService& Service() {
        if (!service) {
            service = std::make_unique<VirtualCameraService>(repository);
        }
        return *service;
    }
};

TEST_F(VirtualCameraServiceTest, AnInstantSwitchCutsAndTheNextOneBlendsOverTheAuthoredTime) {
    EXPECT_EQ(Service().EnableCameraByKey(EVirtualCameraKey::Game, true), cameras[EVirtualCameraKey::Game]);
    EXPECT_EQ(brain->defaultBlendTime(), 0.0f);
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, true, false}));

    // Without the flag the call blends again, so the 0 left by the instant switch has to be
    // replaced by the authored 1.5.
    EXPECT_EQ(Service().EnableCameraByKey(EVirtualCameraKey::PostGame), cameras[EVirtualCameraKey::PostGame]);
    EXPECT_EQ(brain->defaultBlendTime(), 1.5f);
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, true}));

    // Asking for the camera that is already on must not turn it off.
    Service().EnableCameraByKey(EVirtualCameraKey::PostGame);
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, true}));
}

TEST_F(VirtualCameraServiceTest, AKeyWithoutALiveCameraDisablesEveryCameraAndThrows) {
    Engine::DestroyImmediate(&cameras[EVirtualCameraKey::PostGame]->sceneObject());
    // The map holds raw pointers, so the destroyed camera has to leave it before Enabled() walks
    // it. The repository still holds its pair for PostGame, which makes this a key whose camera is
    // dead, while None and Death have no pair at all.
    cameras.erase(EVirtualCameraKey::PostGame);
    for (auto key : {EVirtualCameraKey::None, EVirtualCameraKey::Death, EVirtualCameraKey::PostGame}) {
        // Turns one camera on again in each round, so that the two false values below come from
        // the failing call and not from the round before.
        Service().EnableCameraByKey(EVirtualCameraKey::Lobby);
        try {
            Service().EnableCameraByKey(key);
            FAIL() << "no failure for " << KalvoraGames::Zelvane::ToString(key);
        } catch (const KeyNotFoundException& error) {
            EXPECT_EQ(std::string(error.what()), "[VirtualCameraService] there is no camera with key '" +
                                                     KalvoraGames::Zelvane::ToString(key) + "'!");
        }
        EXPECT_EQ(Enabled(), (std::vector<bool>{false, false}));
    }
}

TEST_F(VirtualCameraServiceTest, WithoutARepositoryTheErrorIsLoggedAndNoKeyFindsACamera) {
    VirtualCameraService empty(nullptr);
    EXPECT_TRUE(engine.Console().Contains("[VirtualCameraService] there is no camera repository"));
    EXPECT_THROW(empty.EnableCameraByKey(EVirtualCameraKey::Game), KeyNotFoundException);
    Engine::VirtualCamera* camera = nullptr;
    EXPECT_FALSE(empty.TryGetCameraByKey(EVirtualCameraKey::Game, camera));
    EXPECT_EQ(camera, nullptr);
}

TEST_F(VirtualCameraServiceTest, TryGetFindsACameraWithoutSwitchingAnything) {
    Engine::VirtualCamera* camera = nullptr;
    EXPECT_TRUE(Service().TryGetCameraByKey(EVirtualCameraKey::Game, camera));
    EXPECT_EQ(camera, cameras[EVirtualCameraKey::Game]);
    // The failed lookup overwrites the variable that still holds the Game camera, so a caller
    // can't go on with a stale result.
    EXPECT_FALSE(Service().TryGetCameraByKey(EVirtualCameraKey::Death, camera));
    EXPECT_EQ(camera, nullptr);
    // The fixture never disables a camera, so three true values show that neither lookup switched
    // anything.
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(brain->defaultBlendTime(), 1.5f);
}

TEST_F(VirtualCameraServiceTest, TwoPairsWithOneKeyFailAtTheFirstLookup) {
    repository->SetCameras(
        {{EVirtualCameraKey::Game, Engine::Ref<Engine::VirtualCamera>(cameras[EVirtualCameraKey::Game])},
         {EVirtualCameraKey::Game, Engine::Ref<Engine::VirtualCamera>(cameras[EVirtualCameraKey::Lobby])}});
    Engine::VirtualCamera* camera = nullptr;
    EXPECT_THROW(Service().TryGetCameraByKey(EVirtualCameraKey::Game, camera), Engine::ArgumentException);
    // A second call throws as well: the first failure does not leave behind a lookup that works
    // with one of the two cameras.
    EXPECT_THROW(Service().EnableCameraByKey(EVirtualCameraKey::Game), Engine::ArgumentException);
}

}  // namespace
