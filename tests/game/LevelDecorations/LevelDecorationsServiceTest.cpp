/*
 * Checks how the service puts the player's current airplane into the level as a decoration and
 * takes it away again. The fixture wires the service to two doubles: an inventory that decides
 * which airplane is current, and a pool that logs requested keys and returned objects. A spawn
 * goes from the inventory's view id through the config row to an asset key, and from there to the
 * pool. A despawn or disposal sends the object back to the same pool, so the tests read the
 * outcome from the pool's lists. The last test makes the pool answer late, to cover disposal while
 * a spawn is still pending.
 */
#include "game/Scripts/LevelDecorations/LevelDecorationsService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Events/Event.h"
#include "engine/Scene/Transform.h"
#include "engine/Tasks/Tasks.h"
#include "game/Scripts/GameException.h"
#include "game/Scripts/Misc/SharedConstants.h"
#include "tests/game/Config/ConfigTestDatabase.h"
#include "tests/support/SynchronousPoolService.h"
#include "tests/support/TestEngine.h"

namespace {

using Engine::Quaternion;
using Engine::Vector3;
using namespace KalvoraGames::Zelvane;

// Tests pick the airplane by writing to current. Neither that nor SetCurrentAirplaneConfigId
// raises the change event, so the service has to read the current id when it spawns.
class FakeInventoryService final : public IInventoryService {
public:
    Engine::EventHandle<const AirplaneConfigId&>& OnCurrentAirplaneChanged() override { return _changed; }
    const AirplaneConfigId& CurrentAirplaneConfigId() const override { return current; }
    void SetCurrentAirplaneConfigId(const AirplaneConfigId& id) override { current = id; }
    void AddAirplane(const AirplaneConfigId&) override {}
    bool ContainsAirplane(const AirplaneConfigId&) const override { return true; }
    Engine::Task<> Initialize(std::shared_ptr<KalvoraGames::Base::IProgressReceiver>) override { co_return; }

    AirplaneConfigId current = SharedConstants::Player::DefaultInventoryAirplaneConfig;

private:
    Engine::Event<const AirplaneConfigId&> _changed;
};

// Hands out new objects, at once or a frame later, and records what comes back.
class RecordingPool final : public Testing::SynchronousPoolService {
public:
    using Testing::SynchronousPoolService::Get;

    // The asynchronous getter ends here too, so keys holds the requests of both. The key is stored
    // before the object is made, which lets an empty list prove that no request reached the pool.
    std::shared_ptr<Engine::SceneObject> Get(const std::string& key, Engine::Transform* parent) override {
        keys.push_back(key);
        return Engine::SceneObject::Create("pooled " + key, parent);
    }
    Engine::Task<std::shared_ptr<Engine::SceneObject>> GetAsync(const std::string& key,
                                                                Engine::Transform* parent) override {
        // With the flag off nothing is awaited, and the spawn can finish inside the call, as
        // Spawn() demands.
        if (answerNextFrame) {
            co_await Engine::Tasks::NextFrame();
        }
        co_return Get(key, parent);
    }
    Engine::Task<> CacheAssetPrototypesAsync(const std::vector<std::string>&,
                                             std::shared_ptr<KalvoraGames::Base::IProgress<float>>) override {
        co_return;
    }
    std::shared_ptr<Engine::SceneObject> GetTemplate(const std::string&) override { return nullptr; }
    KalvoraGames::Pooling::EReturnToPoolResult TryReturnToPool(
        const std::shared_ptr<Engine::SceneObject>& object) override {
        returned.push_back(object);
        // Must be sampled now: by the time a test looks, the parent may be gone. The null test
        // comes first because an object without a parent has no scene object to ask.
        parentAliveAtReturn.push_back(object->transform().parent() != nullptr &&
                                      !object->transform().parent()->sceneObject().IsDestroyed());
        return KalvoraGames::Pooling::EReturnToPoolResult::Ok;
    }

    bool answerNextFrame = false;
    std::vector<std::string> keys;
    std::vector<std::shared_ptr<Engine::SceneObject>> returned;
    std::vector<bool> parentAliveAtReturn;
};

class LevelDecorationsServiceTest : public ::testing::Test {
protected:
    // A fatal assertion needs a function returning void, and it leaves only this helper, not the
    // test that called it.
    void Spawn() { ASSERT_TRUE(service->SpawnPlayerAirplane(position, rotation).IsCompletedSuccessfully()); }

    Testing::TestEngine engine;
    // Links the default airplane's view id to its model key. The scope is declared before the
    // service, so it outlives it: members are destroyed in reverse order.
    ConfigTestDatabase::Scope database{
        {{"AirplaneViewConfig", {{{"name", "default_001"}, {"ModelAssetKey", "AirplaneModel_Default"}}}}}};
    std::shared_ptr<FakeInventoryService> inventory = std::make_shared<FakeInventoryService>();
    std::shared_ptr<RecordingPool> pool = std::make_shared<RecordingPool>();
    std::shared_ptr<LevelDecorationsService> service =
        std::make_shared<LevelDecorationsService>(inventory, pool);
    const Vector3 position{4.0f, 1.5f, -20.0f};
    const Quaternion rotation = Quaternion::Euler(0.0f, 30.0f, 0.0f);
};

TEST_F(LevelDecorationsServiceTest, TheCurrentPlaneStandsAtThePoseNamedAfterItsModel) {
    // The parent is moved away from the origin to tell world from local placement. A pose applied
    // as local would put the plane at x = 104 instead of 4.
    service->LayoutParent().transform().SetPosition(Vector3{100.0f, 0.0f, 0.0f});
    Spawn();
    EXPECT_EQ(pool->keys, std::vector<std::string>{"AirplaneModel_Default"});
    const auto& layout = service->PlayerAirplaneLayout();
    ASSERT_NE(layout, nullptr);
    // The two spaces after the key are part of the expected name.
    EXPECT_EQ(layout->name(), "AirplaneModel_Default  Player Airplane Decoration");
    EXPECT_EQ(service->LayoutParent().name(), "LevelDecorationsService");
    EXPECT_EQ(layout->transform().parent(), &service->LayoutParent().transform());
    EXPECT_EQ(layout->transform().position(), position);
    EXPECT_EQ(layout->transform().rotation(), rotation);
}

TEST_F(LevelDecorationsServiceTest, APlaneWithoutAViewRowFailsTheSpawn) {
    // Neither id has a config row. The view lookup must fail before the pool is asked, hence the
    // check for empty keys at the end.
    inventory->current = AirplaneConfigId(AirplaneViewConfigId("view_x"), AirplanePhysConfigId("phys_x"));
    auto task = service->SpawnPlayerAirplane(position, rotation);
    // The failure is stored in the task instead of leaving the call; GetResult rethrows it.
    ASSERT_TRUE(task.IsFaulted());
    try {
        task.GetResult();
    } catch (const GameException& error) {
        EXPECT_STREQ(error.what(), "Player airplane decor model with key view view_x phys phys_x not found!");
    }
    EXPECT_TRUE(pool->keys.empty());
}

TEST_F(LevelDecorationsServiceTest, DespawnReturnsTheDisplayedModelOnce) {
    // With nothing on display, a despawn is a no-op.
    service->DespawnPlayerAirplane();
    EXPECT_TRUE(pool->returned.empty());
    Spawn();
    // Copied, not bound by reference, because the despawn clears the service's own pointer and the
    // object is still compared afterwards.
    const auto layout = service->PlayerAirplaneLayout();
    service->DespawnPlayerAirplane();
    service->DespawnPlayerAirplane();
    ASSERT_EQ(pool->returned.size(), 1u);
    EXPECT_EQ(pool->returned[0], layout);
    EXPECT_EQ(service->PlayerAirplaneLayout(), nullptr);
}

TEST_F(LevelDecorationsServiceTest, DisposalReturnsTheModelThenDestroysTheParent) {
    Spawn();
    service->Dispose();
    service->Dispose();
    // One entry shows that the second Dispose returned nothing more; its value shows that the
    // model left before the parent was destroyed.
    EXPECT_EQ(pool->parentAliveAtReturn, std::vector<bool>{true});
    engine.Step();
    EXPECT_TRUE(service->LayoutParent().IsDestroyed());
}

TEST_F(LevelDecorationsServiceTest, AModelArrivingAfterDisposalGoesBackToThePool) {
    // Has to be set before the spawn, since the pool reads it when the request comes in.
    pool->answerNextFrame = true;
    auto task = service->SpawnPlayerAirplane(position, rotation);
    service->Dispose();
    // The level scope lets go of the service while the pool is still answering.
    std::weak_ptr<LevelDecorationsService> released = service;
    service.reset();
    // The test has given up its own pointer, so only the pending spawn can be keeping the service
    // alive.
    EXPECT_FALSE(released.expired());

    engine.Step();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    // The spawn still succeeds, but the object that arrived late goes back to the pool, and the
    // finished task lets go of the service.
    EXPECT_EQ(pool->returned.size(), 1u);
    EXPECT_TRUE(released.expired());
}

}  // namespace
