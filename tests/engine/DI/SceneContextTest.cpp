/*
 * Checks how a scene's container is built, parented and torn down. The fixture binds
 * ProjectService in the project scope and sets a builder that fills only a scene named Level.
 * Loading that scene runs the installer, after which EarlyConsumer resolves LevelService from the
 * scene scope in its Awake. The steps write to one static journal, so the tests can compare the
 * order of install, awake, teardown and disposal.
 */
#include "engine/DI/SceneContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/DI/IDisposable.h"
#include "engine/DI/MonoInstaller.h"
#include "engine/DI/ProjectContext.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneObject.h"
#include "tests/support/TestEngine.h"

namespace {

using Engine::DI::Container;
using Engine::DI::SceneContext;

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class ProjectService {};

class LevelService : public Engine::IDisposable {
public:
    using Inject = Engine::DI::Deps<ProjectService>;
    explicit LevelService(std::shared_ptr<ProjectService> project) : project(std::move(project)) {}
    void Dispose() override {
        disposed = true;
        Journal().push_back("dispose LevelService");
    }
    std::shared_ptr<ProjectService> project;
    bool disposed = false;
};

class LevelInstaller : public Engine::DI::MonoInstaller {
public:
    void InstallBindings(Container& container) override {
        Journal().push_back("install");
        container.Bind<LevelService>().AsSingle();
        // Held weakly so that the installer does not itself keep the container alive; OnDestroy
        // could otherwise find a scope that the scene had already let go.
        _scope = container.weak_from_this();
    }

protected:
    // Teardown that still needs the level scope.
    void OnDestroy() override {
        auto scope = _scope.lock();
        // A released scope, a disposed scope and a missing binding all end as a null service, so
        // each of them is journaled as teardown without scope.
        auto service = scope != nullptr && !scope->IsDisposed() ? scope->TryResolve<LevelService>() : nullptr;
        Journal().push_back(service != nullptr && !service->disposed ? "teardown with live scope"
                                                                     : "teardown without scope");
    }

private:
    std::weak_ptr<Container> _scope;
};

// Wakes before the context's object and resolves from the scene's scope in Awake.
class EarlyConsumer : public Engine::Component {
public:
    std::shared_ptr<LevelService> service;

protected:
    void Awake() override {
        auto* context = SceneContext::ForScene(*sceneObject().scene());
        service = context != nullptr ? context->container()->Resolve<LevelService>() : nullptr;
        Journal().push_back("consumer awake");
    }
};

class SceneContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        Engine::DI::ProjectContext::Reset();
        Engine::DI::ProjectContext::AddInstaller([](Container& c) { c.Bind<ProjectService>().AsSingle(); });
        Engine::SceneManager::SetSceneBuilder([](Engine::Scene&, const std::string& name) {
            if (name != "Level") {
                return;
            }
            // Consumer is created before the context's object, so seeing install first in the
            // journal proves that the context runs ahead of creation order. It also makes Consumer
            // the front root object, which the helper below relies on.
            Engine::SceneObject::Create("Consumer")->AddComponent<EarlyConsumer>();
            auto context = Engine::SceneObject::Create("SceneContext");
            context->AddComponent<SceneContext>();
            context->AddComponent<LevelInstaller>();
        });
    }
    void TearDown() override {
        Engine::SceneManager::SetSceneBuilder(nullptr);
        Engine::DI::ProjectContext::Reset();
    }

    static EarlyConsumer* Consumer(Engine::Scene& scene) {
        return scene.GetRootGameObjects().front()->GetComponent<EarlyConsumer>();
    }

    // As a fixture member the engine is built before SetUp and destroyed after TearDown, so it is
    // alive while the builder and the project context are set and reset.
    Testing::TestEngine _engine;
};

TEST_F(SceneContextTest, InstallsTheSceneBeforeAnyComponentResolvesFromIt) {
    Engine::Scene& level = Engine::SceneManager::LoadScene("Level");

    EXPECT_EQ(Journal(), (std::vector<std::string>{"install", "consumer awake"}));
    auto* context = SceneContext::ForScene(level);
    ASSERT_NE(context, nullptr);
    ASSERT_NE(Consumer(level)->service, nullptr);
    // AsSingle hands out one shared instance, so resolving again must give the very pointer the
    // consumer received in Awake.
    EXPECT_EQ(Consumer(level)->service, context->container()->Resolve<LevelService>());
}

TEST_F(SceneContextTest, SceneScopeIsAChildOfTheProjectScope) {
    Engine::Scene& level = Engine::SceneManager::LoadScene("Level");
    auto scope = SceneContext::ForScene(level)->container();

    EXPECT_EQ(scope->Parent(), Engine::DI::ProjectContext::Container());
    EXPECT_EQ(Consumer(level)->service->project,
              Engine::DI::ProjectContext::Container()->Resolve<ProjectService>());
    // The lookup goes from child to parent and not back: what the level binds stays invisible to
    // the project scope.
    EXPECT_FALSE(Engine::DI::ProjectContext::Container()->HasBinding<LevelService>());
}

TEST_F(SceneContextTest, ContainerOutlivesTheSceneTeardownAndIsDisposedWithTheScene) {
    Engine::Scene& level = Engine::SceneManager::LoadScene("Level");
    // The shared pointer keeps the container object alive past the unload, so its disposed state
    // can be read. The level reference must not be used after the next LoadScene.
    auto scope = SceneContext::ForScene(level)->container();
    Journal().clear();

    Engine::SceneManager::LoadScene("Other");  // single mode unloads the level

    // OnDestroy has to run before the container is disposed, or teardown code could no longer use
    // its services.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"teardown with live scope", "dispose LevelService"}));
    EXPECT_TRUE(scope->IsDisposed());
    EXPECT_FALSE(Engine::DI::ProjectContext::Container()->IsDisposed());
}

TEST_F(SceneContextTest, SceneWithoutContextHasNone) {
    Engine::Scene& other = Engine::SceneManager::LoadScene("Other");
    Engine::SceneObject::Create("Plain");
    EXPECT_EQ(SceneContext::ForScene(other), nullptr);
}

TEST_F(SceneContextTest, RunsOnceAndRefusesInstallersAfterwards) {
    Engine::Scene& level = Engine::SceneManager::LoadScene("Level");
    auto* context = SceneContext::ForScene(level);
    // LoadScene has already run the context, so this second call must change nothing and the
    // journal keeps a single install entry.
    context->Run();
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "install"), 1);
    EXPECT_THROW(context->AddInstaller(nullptr), Engine::InvalidOperationException);
}

}  // namespace
