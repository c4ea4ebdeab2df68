/*
 * Checks that a trail recorded during one use of a pooled object is gone at the next hand-out. A
 * request enters the preprocessor pool, passes through the pool service to the world-object pool,
 * and the taken component then goes to the preprocessor registered for its type. The trail tests
 * share one cycle: take, fly until the trails hold points, return, take again and count the
 * points. The last test looks at ownership between the registry and what is registered in it.
 */
#include "game/Scripts/Pool/PreprocessorPool/PoolItemPreprocessors.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Rendering/TrailRenderer.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "framework/pooling/Runtime/DefaultImplementaitons/DefaultSceneObjectFactory.h"
#include "framework/pooling/Runtime/DefaultImplementaitons/DictionaryPrototypeProvider.h"
#include "game/Scripts/Airplane/View/AirplaneViewSkinPoolItem.h"
#include "game/Scripts/Pool/PreprocessorPool/PreprocessorPool.h"
#include "game/Scripts/Pool/PreprocessorPool/TypedPreprocessorsAggregator.h"
#include "game/Scripts/Pool/SceneObjectPoolService.h"
#include "tests/support/TestEngine.h"

namespace KalvoraGames::Zelvane {
namespace {

using Engine::TrailRenderer;
using Engine::Vector3;

// The real pool chain of the application: world-object pool, pool service, the registered
// preprocessors and the preprocessor pool. "Jet" is a skin with two trails on child objects,
// "Glider" a skin without trails, "Contrail" a bare trail renderer.
class PoolItemPreprocessorsTest : public ::testing::Test {
protected:
    PoolItemPreprocessorsTest() {
        auto jet = Engine::SceneObject::Create("Jet");
        auto* skin = jet->AddComponent<AirplaneViewSkinPoolItem>();
        for (const char* wing : {"LeftWing", "RightWing"}) {
            // The tests read this list on a clone and expect points after that clone has flown, so
            // they rely on the references leading to the clone's own children.
            auto* trail = Engine::SceneObject::Create(wing, &jet->transform())->AddComponent<TrailRenderer>();
            skin->TrailRenderers.emplace_back(trail);
        }
        (*prototypes)["Jet"] = jet;
        auto glider = Engine::SceneObject::Create("Glider");
        glider->AddComponent<AirplaneViewSkinPoolItem>();
        (*prototypes)["Glider"] = glider;
        auto contrail = Engine::SceneObject::Create("Contrail");
        contrail->AddComponent<TrailRenderer>();
        (*prototypes)["Contrail"] = contrail;
        // The provider received the shared map while it was still empty, so the entries must be in
        // place before their keys are cached.
        pool->CacheAssetPrototypesAsync({"Jet", "Glider", "Contrail"}).Forget();
        RegisterPoolItemPreprocessors(aggregator);
    }

    // Flies a taken object forward for a few frames so its trails record points.
    void Fly(Engine::Component& taken) {
        taken.sceneObject().SetActive(true);
        for (int frame = 1; frame <= 4; ++frame) {
            // The position changes before each frame runs, so the four frames see z at 2, 4, 6 and
            // 8. Without movement between frames a trail would have nothing to record.
            taken.transform().SetPosition(Vector3{0.0f, 0.0f, 2.0f * static_cast<float>(frame)});
            engine.RunFrames(1);
        }
    }

    // Declared first because members are built in order and destroyed in reverse: the engine
    // exists before the first scene object is created and outlives them all.
    Testing::TestEngine engine{0.02};
    std::shared_ptr<Pooling::DictionaryPrototypeProvider<Engine::SceneObject>::Map> prototypes =
        std::make_shared<Pooling::DictionaryPrototypeProvider<Engine::SceneObject>::Map>();
    std::shared_ptr<Engine::SceneObject> stash = Engine::SceneObject::Create("Stash");
    std::shared_ptr<Pooling::SceneObjectsPool> pool = std::make_shared<Pooling::SceneObjectsPool>(
        std::make_shared<Pooling::DictionaryPrototypeProvider<Engine::SceneObject>>(prototypes),
        std::make_shared<Pooling::DefaultSceneObjectFactory>(), stash->transform());
    std::shared_ptr<TypedPreprocessorsAggregator> aggregator =
        std::make_shared<TypedPreprocessorsAggregator>();
    // Shares the aggregator with the fixture, so the preprocessors registered later, in the
    // constructor body, still reach this pool.
    PreprocessorPool preprocessorPool{std::make_shared<SceneObjectPoolService>(pool), aggregator};
    std::shared_ptr<Engine::SceneObject> parent = Engine::SceneObject::Create("Parent");
};

TEST_F(PoolItemPreprocessorsTest, ASkinTakenFlownAndReturnedComesBackWithoutItsOldTrails) {
    for (const bool async : {false, true}) {
        SCOPED_TRACE(async ? "GetAsync" : "Get");
        const auto take = [&] {
            if (!async) {
                return preprocessorPool.Get<AirplaneViewSkinPoolItem>("Jet", &parent->transform());
            }
            auto task = preprocessorPool.GetAsync<AirplaneViewSkinPoolItem>("Jet", &parent->transform());
            // An ASSERT would not compile here, since it returns without a value and this lambda
            // has a result.
            EXPECT_TRUE(task.IsCompletedSuccessfully());
            return task.GetResult();
        };

        AirplaneViewSkinPoolItem* skin = take();
        ASSERT_NE(skin, nullptr);
        Fly(*skin);
        for (const auto& trail : skin->TrailRenderers) {
            // Guards the later check: if the trails had never recorded anything, a count of zero
            // after reuse would prove nothing.
            ASSERT_GT(trail->positionCount(), 1) << trail->name();
        }
        ASSERT_EQ(preprocessorPool.TryReturnToPool(skin), Pooling::EReturnToPoolResult::Ok);

        AirplaneViewSkinPoolItem* again = take();
        // A fresh clone would have no points either, so only the same pointer shows that old
        // points were cleared.
        ASSERT_EQ(again, skin);  // the same object, reused
        for (const auto& trail : again->TrailRenderers) {
            EXPECT_EQ(trail->positionCount(), 0) << trail->name();
        }
        // Puts the object back so that the asynchronous pass also starts with one ready for reuse.
        ASSERT_EQ(preprocessorPool.TryReturnToPool(again), Pooling::EReturnToPoolResult::Ok);
    }
}

TEST_F(PoolItemPreprocessorsTest, AReusedTrailRendererTakenOnItsOwnIsClearedToo) {
    auto* trail = preprocessorPool.Get<TrailRenderer>("Contrail", &parent->transform());
    ASSERT_NE(trail, nullptr);
    Fly(*trail);
    ASSERT_GT(trail->positionCount(), 1);
    ASSERT_EQ(preprocessorPool.TryReturnToPool(trail), Pooling::EReturnToPoolResult::Ok);

    // No skin is involved here: the renderer itself is the requested type, so it needs a
    // preprocessor of its own.
    EXPECT_EQ(preprocessorPool.Get<TrailRenderer>("Contrail", &parent->transform()), trail);
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(PoolItemPreprocessorsTest, SkinsWithoutTrailsOrWithABrokenTrailAreStillHandedOut) {
    auto glider = preprocessorPool.GetAsync<AirplaneViewSkinPoolItem>("Glider", nullptr);
    ASSERT_TRUE(glider.IsCompletedSuccessfully());
    EXPECT_NE(glider.GetResult(), nullptr);

    auto* skin = preprocessorPool.Get<AirplaneViewSkinPoolItem>("Jet", &parent->transform());
    Fly(*skin);
    // Fetched before the other trail is destroyed, so the test can still inspect the surviving one
    // afterwards.
    TrailRenderer* right = skin->TrailRenderers[1].Get();
    Engine::DestroyImmediate(skin->TrailRenderers[0].Get());
    ASSERT_EQ(preprocessorPool.TryReturnToPool(skin), Pooling::EReturnToPoolResult::Ok);

    auto again = preprocessorPool.GetAsync<AirplaneViewSkinPoolItem>("Jet", &parent->transform());
    ASSERT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_EQ(again.GetResult(), skin);
    // The missing entry comes first in the list, so a count of zero here shows that clearing went
    // on past index 0 instead of stopping there.
    EXPECT_EQ(right->positionCount(), 0);
    EXPECT_TRUE(engine.Console().Contains(
        Engine::LogType::Warning,
        "AirplaneViewSkinPoolItem on '" + skin->sceneObject().name() + "': TrailRenderers[0] is missing"));
}

TEST_F(PoolItemPreprocessorsTest, TheRegistryAndTheSkinPreprocessorDoNotKeepEachOtherAlive) {
    std::weak_ptr<TypedPreprocessorsAggregator> registry;
    {
        auto owned = std::make_shared<TypedPreprocessorsAggregator>();
        RegisterPoolItemPreprocessors(owned);
        // A weak pointer adds no owner, so the registry dies with the inner scope unless something
        // registered in it holds a strong pointer back. Such a cycle would keep the count above
        // zero and the pointer would not expire.
        registry = owned;
    }
    EXPECT_TRUE(registry.expired());
}

}  // namespace
}  // namespace KalvoraGames::Zelvane
