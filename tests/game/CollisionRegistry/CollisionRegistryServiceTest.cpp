/*
 * Checks how contacts between colliders are counted for the objects that own them. A collidable is
 * registered with a type and its colliders, and a reported pair is looked up by collider and
 * counted only for a plane touching an obstacle. The counts live for one fixed step: they are
 * reported in one game loop slot, read in a later one and cleared in a third. The registry holds
 * the clearing slot itself until it is disposed.
 */
#include "game/Scripts/CollisionRegistry/CollisionRegistryService.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/Core/Exception.h"
#include "game/Scripts/GameException.h"
#include "game/Scripts/GameLoop/GameLoopService.h"
#include "game/Scripts/Installers/Level/LevelInstaller.h"
#include "game/Scripts/Misc/SequentialUpdate.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace KalvoraGames::Zelvane;
using namespace KalvoraGames::Zelvane::CollisionRegistry;
using EOrderName = IGameLoopService::EOrderName;

class CollisionRegistryServiceTest : public ::testing::Test {
protected:
    static std::shared_ptr<GameLoopService> InitializedGameLoop() {
        auto service = std::make_shared<GameLoopService>(SequentialUpdate::Create());
        // The slots have to be set up before the registry is built, because it takes one of them.
        service->Initialize(LevelInstaller::BuildOrders());
        return service;
    }

    // Colliders are only identities to the registry: stand-in addresses do.
    const Engine::Collider* Collider(int index) {
        // The pointer is compared but must never be followed, as there is no collider behind it.
        // The index has to stay within 0 to 7, the size of the storage.
        return reinterpret_cast<const Engine::Collider*>(&_colliderStorage[static_cast<std::size_t>(index)]);
    }

    Testing::TestEngine _engine;
    std::shared_ptr<GameLoopService> _gameLoop = InitializedGameLoop();
    // Members are built in this order, so the loop is ready when the registry receives it and is
    // still alive when the registry is destroyed.
    CollisionRegistryService _registry{_gameLoop};
    std::array<int, 8> _colliderStorage{};
};

// Of the four reported pairs only the first two join the plane with an obstacle, once in each
// argument order, so the plane counts 2. The obstacles count nothing, not even for contacts with
// the plane.
TEST_F(CollisionRegistryServiceTest, APlaneCountsObstacleContactsUntilTheClearingSlot) {
    auto plane = _registry.CreateCollidable(ECollidableType::AirplaneObstalceController, {Collider(0)});
    auto rock = _registry.CreateCollidable(ECollidableType::Obstacle, {Collider(1)});
    auto tower = _registry.CreateCollidable(ECollidableType::Obstacle, {Collider(2), Collider(3)});

    std::vector<int> countsAtResolve;
    bool report = true;
    _gameLoop->AddFixedUpdate(EOrderName::AirplaneRegisterCollisions, [&](float) {
        if (report) {
            _registry.TryRegisterCollision(Collider(0), Collider(1));
            _registry.TryRegisterCollision(Collider(3), Collider(0));
            _registry.TryRegisterCollision(Collider(1), Collider(2));  // obstacle against obstacle
            _registry.TryRegisterCollision(Collider(2), Collider(3));  // one collidable
            // Reporting happens in the first step only, so the zeros read in the second step prove
            // that the counts were cleared in between.
            report = false;
        }
    });
    _gameLoop->AddFixedUpdate(EOrderName::AirplaneResolveCollisions, [&](float) {
        countsAtResolve.push_back(plane->RegisteredCollisionsCount());
        countsAtResolve.push_back(rock->RegisteredCollisionsCount());
        countsAtResolve.push_back(tower->RegisteredCollisionsCount());
    });

    _engine.RunFixedSteps(2);
    EXPECT_EQ(countsAtResolve, (std::vector<int>{2, 0, 0, 0, 0, 0}));
    EXPECT_EQ(plane->RegisteredCollisionsCount(), 0) << "cleared after the resolve slot";
}

// If either collider of a pair is unknown, an error is logged and the known side does not count
// the contact.
TEST_F(CollisionRegistryServiceTest, UnknownCollidersAreLoggedAndCountNothing) {
    auto plane = _registry.CreateCollidable(ECollidableType::AirplaneObstalceController, {Collider(0)});
    auto rock = _registry.CreateCollidable(ECollidableType::Obstacle, {Collider(1)});
    _registry.TryRegisterCollision(Collider(0), Collider(5));
    EXPECT_TRUE(_engine.Console().Contains(Engine::LogType::Error, "collider is not registered"));

    _registry.TryRegisterCollision(Collider(0), Collider(1));
    EXPECT_EQ(plane->RegisteredCollisionsCount(), 1);
    _registry.RemoveCollidable(rock);
    // Removing the same collidable twice is allowed and changes nothing.
    _registry.RemoveCollidable(rock);
    // The earlier message is wiped so that the next check can only match an error logged after the
    // removal.
    _engine.Console().Clear();
    _registry.TryRegisterCollision(Collider(0), Collider(1));
    EXPECT_TRUE(_engine.Console().Contains(Engine::LogType::Error, "collider is not registered"));
    EXPECT_EQ(plane->RegisteredCollisionsCount(), 1);

    _registry.RemoveCollidable(plane);
    // Removal also resets the count, so an owner that keeps the collidable does not read old
    // contacts.
    EXPECT_EQ(plane->RegisteredCollisionsCount(), 0);
    EXPECT_EQ(_registry.CollidableCount(), 0u);
}

TEST_F(CollisionRegistryServiceTest, ARegistrationWithAKnownColliderIsRefusedWhole) {
    auto rock = _registry.CreateCollidable(ECollidableType::Obstacle, {Collider(1)});
    // The free collider comes before the known one, so adding them one by one without a check
    // beforehand would leave collider 2 registered.
    EXPECT_THROW(_registry.CreateCollidable(ECollidableType::Obstacle, {Collider(2), Collider(1)}),
                 Engine::ArgumentException);
    // A collider listed twice in the same call is refused too, although neither entry was known
    // before.
    EXPECT_THROW(_registry.CreateCollidable(ECollidableType::Obstacle, {Collider(4), Collider(4)}),
                 Engine::ArgumentException);
    EXPECT_EQ(_registry.CollidableCount(), 1u);

    // Collider 2 of the refused call is still free.
    auto plane = _registry.CreateCollidable(ECollidableType::AirplaneObstalceController, {Collider(2)});
    _registry.TryRegisterCollision(Collider(2), Collider(1));
    EXPECT_EQ(plane->RegisteredCollisionsCount(), 1);

    // A type outside the enum is refused with its number in the message, since it has no name to
    // print.
    try {
        _registry.CreateCollidable(static_cast<ECollidableType>(7), {Collider(6)});
        ADD_FAILURE() << "an unknown type was accepted";
    } catch (const GameException& error) {
        EXPECT_STREQ(error.what(), "Unsupported 7");
    }
}

TEST_F(CollisionRegistryServiceTest, DisposeForgetsEverythingAndLeavesTheLoop) {
    auto rock = _registry.CreateCollidable(ECollidableType::Obstacle, {Collider(1)});
    _registry.Dispose();
    _registry.Dispose();
    EXPECT_EQ(_registry.CollidableCount(), 0u);
    // The slot can be taken again only if Dispose gave up the registry's subscription, and the
    // second Dispose must not disturb that.
    EXPECT_NE(_gameLoop->AddFixedUpdate(EOrderName::ClearRgisteredCollisions, [](float) {}), nullptr)
        << "the clearing slot is free again";
}

}  // namespace
