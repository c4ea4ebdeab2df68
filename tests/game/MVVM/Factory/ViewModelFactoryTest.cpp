/*
 * Checks that view models are built by the container of the running scene, which the factory looks
 * up itself, and that a type that isn't a view model or a scene without a container is refused.
 */
#include "game/Scripts/MVVM/Factory/ViewModelFactory.h"

#include <gtest/gtest.h>

#include "engine/DI/TypeRegistry.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneObject.h"
#include "foundation/MVVM/Runtime/BaseViewModel.h"
#include "tests/support/TestEngine.h"

namespace ModelFactoryTesting {

struct Score {
    int value = 3;
};

class ScoreModel final : public KalvoraGames::MVVM::BaseViewModel {
public:
    using Inject = Engine::DI::Deps<Score>;
    explicit ScoreModel(std::shared_ptr<Score> score) : score(std::move(score)) {}
    std::shared_ptr<Score> score;
};

// Registered like the model but not derived from the view model base, so it is refused for its
// kind, with an ArgumentException.
struct NotAModel {};

}  // namespace ModelFactoryTesting

ZELVANE_DI_REGISTER_TYPE(ModelFactoryTesting::ScoreModel)
ZELVANE_DI_REGISTER_TYPE(ModelFactoryTesting::NotAModel)

namespace {

using namespace ModelFactoryTesting;
using KalvoraGames::Zelvane::ViewModelFactory;

TEST(ViewModelFactoryTest, ModelsAreMadeInTheRunningSceneContainer) {
    Testing::TestEngine engine;
    // The factory is given no container, so the scene and its context must be in place before the
    // first Get.
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Level"));
    auto* context =
        Engine::SceneObject::Create("Context")->AddComponent<KalvoraGames::Core::SceneContainerLinked>();
    auto score = std::make_shared<Score>();
    context->container()->Bind<Score>().FromInstance(score);

    ViewModelFactory factory;
    auto byType = std::dynamic_pointer_cast<ScoreModel>(factory.Get(typeid(ScoreModel)));
    ASSERT_NE(byType, nullptr);
    // Pointer equality shows that both forms of Get resolved the score from this container.
    EXPECT_EQ(byType->score, score);
    EXPECT_EQ(factory.Get<ScoreModel>()->score, score);
    EXPECT_THROW(factory.Get(typeid(NotAModel)), Engine::ArgumentException);
}

TEST(ViewModelFactoryTest, WithoutARunningSceneContainerGetThrows) {
    Testing::TestEngine engine;
    ViewModelFactory factory;
    // Both forms fail with a different exception from the one for a wrong type, so callers can
    // tell the two apart.
    EXPECT_THROW(factory.Get(typeid(ScoreModel)), Engine::InvalidOperationException);
    EXPECT_THROW(factory.Get<ScoreModel>(), Engine::InvalidOperationException);
}

}  // namespace
