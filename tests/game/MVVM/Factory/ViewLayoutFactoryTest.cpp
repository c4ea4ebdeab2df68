/*
 * Checks that view layouts are taken from an object pool by key and given back to it. The fixture
 * fills the pool with three templates, and the pool's counts of handed-out and idle objects show
 * where each clone ended up. Getting is asynchronous, so the tests step the engine until the task
 * ends. Failures to get a layout arrive as exceptions, while problems on release appear only in
 * the console log.
 */
#include "game/Scripts/MVVM/Factory/ViewLayoutFactory.h"

#include <gtest/gtest.h>

#include "engine/Scene/ObjectOperations.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "game/Scripts/GameException.h"
#include "tests/game/Airplane/View/ViewsTestRig.h"
#include "tests/support/TestEngine.h"

namespace LayoutFactoryTesting {

// Two separate layout types are needed so that a typed request can meet an object that has a
// layout, but of another type.
class PanelLayout final : public KalvoraGames::MVVM::ViewLayout {};
class OtherLayout final : public KalvoraGames::MVVM::ViewLayout {};

}  // namespace LayoutFactoryTesting

ZELVANE_REGISTER_COMPONENT(LayoutFactoryTesting::PanelLayout)
ZELVANE_REGISTER_COMPONENT(LayoutFactoryTesting::OtherLayout)

namespace {

using KalvoraGames::Zelvane::GameException;
using KalvoraGames::Zelvane::ViewLayoutFactory;
using LayoutFactoryTesting::OtherLayout;
using LayoutFactoryTesting::PanelLayout;

class ViewLayoutFactoryTest : public ::testing::Test {
protected:
    // "Bare" gets no layout at all, for the requests that must fail.
    ViewLayoutFactoryTest() {
        world.AddTemplate("Panel").AddComponent<PanelLayout>();
        world.AddTemplate("Other").AddComponent<OtherLayout>();
        world.AddTemplate("Bare");
    }

    // Runs the get to its end (the prototype loads on a later frame at most).
    template <class T>
    T Finish(Engine::Task<T> task) {
        // Limited to ten frames, so a task that is stuck can't loop forever. GetResult also
        // rethrows a failure, which the tests of refused objects rely on.
        for (int i = 0; i < 10 && !task.IsCompleted(); ++i) {
            engine.RunFrames(1);
        }
        return task.GetResult();
    }

    Testing::TestEngine engine;
    ViewsTestRig::WorldPool world;
    std::shared_ptr<ViewsTestRig::FakeApplicationService> application =
        std::make_shared<ViewsTestRig::FakeApplicationService>();
    ViewLayoutFactory factory{world.pool, application};
};

TEST_F(ViewLayoutFactoryTest, GetHandsOutAPooledLayoutThatReleaseGivesBackForReuse) {
    auto* layout = Finish(factory.Get("Panel"));
    ASSERT_NE(layout, nullptr);
    EXPECT_NE(dynamic_cast<PanelLayout*>(layout), nullptr);
    // Left where the pool put it: under the inactive stash.
    EXPECT_EQ(layout->transform().parent(), &world.stash->transform());
    EXPECT_EQ(world.HandedOut("Panel"), 1);

    factory.Release(layout);
    EXPECT_EQ(world.Idle("Panel"), 1);
    // The same pointer again proves that the idle clone was reused and no second one was made.
    EXPECT_EQ(Finish(factory.Get("Panel")), layout);
}

TEST_F(ViewLayoutFactoryTest, SecondReleaseOfOneLayoutWarnsThatThePoolIsNotItsOwner) {
    auto* layout = Finish(factory.Get("Panel"));
    // Copied before the release, because the expected warning contains the name.
    const std::string name = layout->sceneObject().name();
    factory.Release(layout);
    EXPECT_EQ(engine.Console().Count(Engine::LogType::Warning), 0u);

    factory.Release(layout);
    EXPECT_TRUE(engine.Console().Contains(
        Engine::LogType::Warning, "ViewLayoutFactory.Release \"" + name + "\" result: FailedPoolIsNotOwner"));
}

TEST_F(ViewLayoutFactoryTest, GetOfAnObjectWithoutTheLayoutFailsNamingItAndGivesTheObjectBack) {
    // "Other" is tried only with the typed request: the plain one would accept its layout.
    struct Case {
        const char* key;
        bool typed;
    };
    for (const Case& c : {Case{"Bare", false}, Case{"Bare", true}, Case{"Other", true}}) {
        SCOPED_TRACE(std::string(c.key) + (c.typed ? " as PanelLayout" : " as ViewLayout"));
        try {
            if (c.typed) {
                Finish(factory.Get<PanelLayout>(c.key));
            } else {
                Finish(factory.Get(c.key));
            }
            FAIL() << "no failure";
        } catch (const GameException& error) {
            // The text says ViewLayout for typed requests as well, and carries the clone's name,
            // not the bare key.
            EXPECT_EQ(std::string(error.what()), "Engine.SceneObject: " + std::string(c.key) +
                                                     "(Clone) was provided without ViewLayout component.");
        }
        EXPECT_EQ(world.HandedOut(c.key), 0);
        // "Bare" runs twice and the idle count is still 1, so the second run took the clone that
        // the first gave back.
        EXPECT_EQ(world.Idle(c.key), 1);
    }
}

TEST_F(ViewLayoutFactoryTest, ReleaseOfAMissingLayoutIsAnErrorExceptWhileQuitting) {
    // A null layout is logged as an error and does not throw.
    factory.Release(nullptr);
    EXPECT_TRUE(engine.Console().Contains(
        Engine::LogType::Error, "You should check viewLayout for null, before passing it to factory"));

    // Drops the error logged above, which would otherwise spoil the count at the end.
    engine.Console().Clear();
    auto* layout = Finish(factory.Get("Panel"));
    Engine::DestroyImmediate(&layout->sceneObject());
    // Objects may be torn down in any order during shutdown, so a layout that is already gone is
    // no error then.
    application->quitting = true;
    factory.Release(layout);
    EXPECT_EQ(engine.Console().Count(Engine::LogType::Error), 0u);
}

}  // namespace
