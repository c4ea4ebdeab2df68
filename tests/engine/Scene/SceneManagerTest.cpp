/*
 * Drives scene loading, unloading and object moves through an engine and checks the outcome frame
 * by frame. The fixture's builder stands in for scene files, so the scene name alone decides what
 * a load creates or whether it throws. An asynchronous request is still pending right after the
 * call, so a test must run frames before it reads the result. Recorder components write to one
 * shared log, which shows the order of callbacks across scenes.
 */
#include "engine/Scene/SceneManager.h"

#include <gtest/gtest.h>

#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Core/Exception.h"
#include "engine/Core/Ref.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "tests/engine/Scene/LifecycleRecorder.h"
#include "tests/support/TestEngine.h"

namespace Testing {
namespace {

using Engine::LoadSceneMode;
using Engine::Ref;
using Engine::Scene;
using Engine::SceneManager;
using Engine::SceneObject;

// A detached coroutine, enough to await an operation without the task library.
struct Detached {
    struct promise_type {
        Detached get_return_object() { return {}; }
        // The body runs inside the call up to its first co_await, so the operation is already
        // being awaited when the caller goes on.
        std::suspend_never initial_suspend() noexcept { return {}; }
        // The frame frees itself when the body ends. Detached keeps no handle, so a frame still
        // suspended can be destroyed only through the handle its awaiter was given.
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
};

class SceneManagerTest : public ::testing::Test {
protected:
    TestEngine engine;
    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();

    void SetUp() override {
        // Each scene gets one object named after it; "Broken" fails like a bad file.
        SceneManager::SetSceneBuilder([this](Scene&, const std::string& name) {
            if (name == "Broken") {
                throw std::runtime_error("Broken.json: expected an object at $.objects[0]");
            }
            // "Menu" gives an object MenuRoot whose recorder logs "Menu.Awake" and so on. The
            // scene parameter stays unused: new objects must land in the scene being built without
            // it.
            auto root = SceneObject::Create(name + "Root");
            root->AddComponent<LifecycleRecorder>(log, name);
        });
    }
    // The builder captures the fixture, so it has to go before the fixture does.
    void TearDown() override { SceneManager::SetSceneBuilder(nullptr); }
};

TEST_F(SceneManagerTest, AsyncSingleLoadCompletesAtALaterFrameEndAndKeepsDontDestroyOnLoad) {
    SceneManager::LoadScene("Menu");
    auto keeper = SceneObject::Create("Keeper");
    SceneManager::DontDestroyOnLoad(*keeper);
    // A Ref does not keep the object alive: it turns false once the object is destroyed, unlike
    // the shared pointer in keeper.
    Ref<SceneObject> menuRoot(SceneObject::Find("MenuRoot")->SharedFromThis());
    std::vector<std::string> loaded;
    SceneManager::AddSceneLoaded([&](Scene& scene, LoadSceneMode) { loaded.push_back(scene.name()); });

    auto operation = SceneManager::LoadSceneAsync("Level_001");
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(operation->progress(), 0.0f);
    // Menu still gets its whole frame, Start to LateUpdate, before the swap at the frame's end.
    // Level_001 only awakes and is enabled; its Start is not in the log yet.
    engine.RunFrames(1);

    ASSERT_TRUE(operation->isDone());
    EXPECT_FALSE(operation->failed());
    EXPECT_EQ(loaded, (std::vector<std::string>{"Level_001"}));
    EXPECT_FALSE(menuRoot);
    EXPECT_EQ(SceneManager::GetSceneByName("Menu"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene(), operation->scene());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_FALSE(keeper->IsDestroyed());
    EXPECT_EQ(keeper->scene()->name(), "DontDestroyOnLoad");
    // The old scene's objects go before the new scene's objects awake.
    EXPECT_EQ(*log, (CallLog{"Menu.Awake", "Menu.OnEnable", "Menu.Start", "Menu.Update", "Menu.LateUpdate",
                             "Menu.OnDisable", "Menu.OnDestroy", "Level_001.Awake", "Level_001.OnEnable"}));
}

TEST_F(SceneManagerTest, LoadStartedDuringAFrameCompletesAtTheEndOfTheNextFrame) {
    SceneManager::LoadScene("Menu");
    std::shared_ptr<Engine::AsyncOperation> operation;
    SceneObject::Find("MenuRoot")->GetComponent<LifecycleRecorder>()->onUpdate = [&] {
        // Menu stays loaded, so its Update runs again in the second frame. Without this check that
        // frame would start a new load and the test would look at the wrong operation.
        if (!operation) {
            operation = SceneManager::LoadSceneAsync("Level_001", LoadSceneMode::Additive);
        }
    };
    engine.RunFrames(1);
    ASSERT_TRUE(operation);
    EXPECT_FALSE(operation->isDone());
    engine.RunFrames(1);
    EXPECT_TRUE(operation->isDone());
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsTheLoadedScenesAndTheActiveOne) {
    Scene& menu = SceneManager::LoadScene("Menu");
    auto operation = SceneManager::LoadSceneAsync("Hud", LoadSceneMode::Additive);
    engine.RunFrames(1);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene(), &menu);
    EXPECT_NE(SceneObject::Find("MenuRoot"), nullptr);
    EXPECT_NE(SceneObject::Find("HudRoot"), nullptr);
    EXPECT_EQ(SceneObject::Find("HudRoot")->scene(), operation->scene());
}

TEST_F(SceneManagerTest, BrokenSceneFailsTheOperationLogsAndLeavesTheLoadedScenes) {
    SceneManager::LoadScene("Menu");
    auto operation = SceneManager::LoadSceneAsync("Broken");
    bool handlerSawFailure = false;
    operation->AddCompletedHandler([&](Engine::AsyncOperation& op) { handlerSawFailure = op.failed(); });
    engine.RunFrames(1);

    EXPECT_TRUE(operation->isDone());
    EXPECT_TRUE(handlerSawFailure);
    EXPECT_EQ(operation->scene(), nullptr);
    EXPECT_TRUE(engine.Console().Contains(Engine::LogType::Exception, "Broken.json"));
    EXPECT_NE(SceneObject::Find("MenuRoot"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
    // The blocking load hands the builder's exception to the caller, where the asynchronous one
    // logged it.
    EXPECT_THROW(SceneManager::LoadScene("Broken"), std::runtime_error);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneManagerTest, ObjectsOfABuildingSceneAwakeOnlyAfterTheBuilderReturns) {
    // Three outcomes are told apart: -1 if Awake never ran, 0 if it ran inside AddComponent, 7 if
    // it waited for the builder.
    float seen = -1.0f;
    struct Configured : Engine::Component {
        float value = 0.0f;
        float* seen = nullptr;
        void Awake() override { *seen = value; }
    };
    SceneManager::SetSceneBuilder([&](Scene&, const std::string&) {
        auto* component = SceneObject::Create("Root")->AddComponent<Configured>();
        component->seen = &seen;
        component->value = 7.0f;  // set after AddComponent, as a loader sets fields
    });
    SceneManager::LoadScene("Any");
    EXPECT_EQ(seen, 7.0f);
}

TEST_F(SceneManagerTest, UnloadDestroysTheScenesObjectsButNeverTheLastScene) {
    SceneManager::LoadScene("Menu");
    SceneManager::LoadScene("Hud", LoadSceneMode::Additive);
    std::vector<std::string> unloaded;
    SceneManager::AddSceneUnloaded([&](Scene& scene) { unloaded.push_back(scene.name()); });

    auto hud = SceneManager::UnloadSceneAsync("Hud");
    auto missing = SceneManager::UnloadSceneAsync("Nowhere");
    engine.RunFrames(1);
    EXPECT_TRUE(hud->isDone());
    EXPECT_FALSE(hud->failed());
    EXPECT_EQ(SceneObject::Find("HudRoot"), nullptr);
    EXPECT_EQ(unloaded, (std::vector<std::string>{"Hud"}));
    EXPECT_TRUE(missing->failed());

    // With Hud gone, Menu is the last scene; its unload fails and its objects stay.
    auto last = SceneManager::UnloadSceneAsync("Menu");
    engine.RunFrames(1);
    EXPECT_TRUE(last->failed());
    EXPECT_NE(SceneObject::Find("MenuRoot"), nullptr);
}

TEST_F(SceneManagerTest, AwaitingAnOperationResumesAtCompletion) {
    bool resumed = false;
    auto operation = SceneManager::LoadSceneAsync("Menu");
    // The operation and the flag are parameters because those are kept in the coroutine frame.
    // Captures would live in the lambda, a temporary that is gone soon after the call returns.
    [](std::shared_ptr<Engine::AsyncOperation> op, bool& flag) -> Detached {
        co_await *op;
        flag = true;
    }(operation, resumed);
    EXPECT_FALSE(resumed);
    engine.RunFrames(1);
    EXPECT_TRUE(resumed);
}

TEST(SceneManagerResetTest, AGoneWorldDestroysTheCoroutinesStillAwaitingALoad) {
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> watch = held;
    bool resumed = false;
    {
        // The engine has a block of its own so that it is destroyed before the last checks. No
        // frame is run, so the load cannot complete first.
        TestEngine engine;
        // Moving held in leaves the frame as the sole owner, so watch expires exactly when the
        // frame is destroyed.
        [](std::shared_ptr<int> /*kept in the frame*/, bool& flag) -> Detached {
            co_await *SceneManager::LoadSceneAsync("Menu");
            flag = true;
        }(std::move(held), resumed);
        ASSERT_FALSE(watch.expired()) << "the frame waits, holding its local";
    }
    EXPECT_TRUE(watch.expired()) << "the abandoned frame was destroyed with its locals";
    EXPECT_FALSE(resumed);
}

TEST_F(SceneManagerTest, MovingObjectsBetweenScenesNeedsARootAndALoadedScene) {
    Scene& menu = SceneManager::LoadScene("Menu");
    Scene& hud = SceneManager::LoadScene("Hud", LoadSceneMode::Additive);
    auto root = SceneObject::Create("Root");
    auto child = SceneObject::Create("Child", &root->transform());
    EXPECT_EQ(root->scene(), &menu);

    // Only a root can be moved, and its children go along: child is in Hud without a call of its
    // own.
    SceneManager::MoveGameObjectToScene(*root, hud);
    EXPECT_EQ(child->scene(), &hud);
    EXPECT_THROW(SceneManager::MoveGameObjectToScene(*child, menu), Engine::ArgumentException);

    // Unlike the move above, this does not throw for a child: it warns and leaves the child where
    // it was.
    SceneManager::DontDestroyOnLoad(*child);
    EXPECT_TRUE(engine.Console().Contains(Engine::LogType::Warning, "DontDestroyOnLoad"));
    EXPECT_EQ(child->scene(), &hud);
    EXPECT_THROW(SceneManager::CreateScene("Hud"), Engine::ArgumentException);
}

}  // namespace
}  // namespace Testing
