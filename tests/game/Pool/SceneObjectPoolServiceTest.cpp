/*
 * Tests the pool service on top of a real world-object pool, mainly where a taken object ends up
 * and in which pose. Idle objects live under a stash placed away from the origin, so an object's
 * coordinates reveal whether its pose was kept or reset on the way out. The remaining tests follow
 * the return path, including a repeated return, and a typed request for a component the object
 * lacks.
 */
#include "game/Scripts/Pool/SceneObjectPoolService.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Scene/SceneManager.h"
#include "framework/pooling/Runtime/DefaultImplementaitons/DefaultSceneObjectFactory.h"
#include "framework/pooling/Runtime/DefaultImplementaitons/DictionaryPrototypeProvider.h"
#include "game/Scripts/Airplane/Physics/MovementPhysics/MovementPhysicsLayout.h"
#include "tests/support/TestEngine.h"

namespace KalvoraGames::Zelvane {
namespace {

using Engine::Quaternion;
using Engine::Vector3;

class SceneObjectPoolServiceTest : public ::testing::Test {
protected:
    SceneObjectPoolServiceTest() {
        auto prototype = Engine::SceneObject::Create("Plane");
        prototype->AddComponent<MovementPhysicsLayout>();
        prototype->SetActive(false);
        (*prototypes)["plane"] = prototype;
        // The offset is a marker: an object that leaves the stash with its world pose kept reports
        // x = 100, which no other step here would produce.
        stash->transform().SetPosition(Vector3{100.0f, 0.0f, 0.0f});
        pool->CacheAssetPrototypesAsync({"plane"}).Forget();
    }

    Testing::TestEngine engine{0.02};
    std::shared_ptr<Pooling::DictionaryPrototypeProvider<Engine::SceneObject>::Map> prototypes =
        std::make_shared<Pooling::DictionaryPrototypeProvider<Engine::SceneObject>::Map>();
    std::shared_ptr<Engine::SceneObject> stash = Engine::SceneObject::Create("Stash");
    // Takes the stash's transform during construction, so the stash has to be declared above it.
    std::shared_ptr<Pooling::SceneObjectsPool> pool = std::make_shared<Pooling::SceneObjectsPool>(
        std::make_shared<Pooling::DictionaryPrototypeProvider<Engine::SceneObject>>(prototypes),
        std::make_shared<Pooling::DefaultSceneObjectFactory>(), stash->transform());
    std::shared_ptr<SceneObjectPoolService> service = std::make_shared<SceneObjectPoolService>(pool);
    std::shared_ptr<Engine::SceneObject> parent = Engine::SceneObject::Create("Parent");
};

TEST_F(SceneObjectPoolServiceTest, GetWithoutParentLeavesTheObjectAtTheActiveSceneRoot) {
    auto object = service->Get("plane", nullptr);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->transform().parent(), nullptr);
    EXPECT_EQ(object->scene(), Engine::SceneManager::GetActiveScene());
    EXPECT_EQ(object->transform().position(), (Vector3{100.0f, 0.0f, 0.0f}));  // world pose kept
}

TEST_F(SceneObjectPoolServiceTest, GetWithParentKeepsTheWorldPoseAndGetAsyncResetsTheLocalPose) {
    // Lifting the parent separates the two outcomes. Keeping the world pose gives (100, 0, 0),
    // while keeping a zero local pose under this parent would give (0, 5, 0).
    parent->transform().SetPosition(Vector3{0.0f, 5.0f, 0.0f});
    auto kept = service->Get("plane", &parent->transform());
    EXPECT_EQ(kept->transform().parent(), &parent->transform());
    EXPECT_EQ(kept->transform().position(), (Vector3{100.0f, 0.0f, 0.0f}));

    const Quaternion turn = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    auto task = service->GetAsync<MovementPhysicsLayout>("plane", Vector3{1.0f, 2.0f, 3.0f}, turn,
                                                         &parent->transform());
    // No frame is run before this check, so a get for a cached prototype has to finish at once.
    ASSERT_TRUE(task.IsCompleted());
    MovementPhysicsLayout* layout = task.GetResult();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->transform().parent(), &parent->transform());
    // The requested pose is relative to the parent: local (1, 2, 3) under a parent at (0, 5, 0)
    // means a world position of (1, 7, 3).
    EXPECT_EQ(layout->transform().localPosition(), (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(layout->transform().localRotation(), turn);
}

TEST_F(SceneObjectPoolServiceTest, TakenLayoutsGoBackUnderTheStashAndAreHandedOutAgain) {
    auto* layout = service->Get<MovementPhysicsLayout>("plane", &parent->transform());
    ASSERT_NE(layout, nullptr);
    // The typed get gives a raw component pointer, but a return needs shared ownership of its
    // object, which is obtained through a lockable reference.
    auto object = Engine::Ref<Engine::SceneObject>(&layout->sceneObject()).Lock();
    EXPECT_EQ(service->TryReturnToPool(object), Pooling::EReturnToPoolResult::Ok);
    EXPECT_EQ(object->transform().parent(), &stash->transform());
    // The object is already back, so the pool no longer counts it as handed out. Refusing the
    // second return keeps one object from being given to two callers.
    EXPECT_EQ(service->TryReturnToPool(object), Pooling::EReturnToPoolResult::FailedPoolIsNotOwner);
    EXPECT_EQ(service->Get<MovementPhysicsLayout>("plane", nullptr), layout);
}

TEST_F(SceneObjectPoolServiceTest, TypedGetOfAMissingComponentIsNullAndTheObjectStaysHandedOut) {
    // The object leaves the pool before its component is looked up. The caller gets null, yet the
    // pool goes on tracking the object as taken.
    EXPECT_EQ(service->Get<Engine::Rigidbody>("plane", nullptr), nullptr);
    EXPECT_EQ(pool->PoolInfo().TrackedObjectsStatistic.size(), 1u);
}

}  // namespace
}  // namespace KalvoraGames::Zelvane
