/*
 * Tests how the preprocessor pool picks and runs preprocessors, with a fake scene pool underneath
 * so that only its own logic counts. Preprocessors are registered per component type in the
 * aggregator, and each call on the recording one adds a line to a log shared with the fixture. The
 * tests compare that log, or the fake's list of returned objects, with what the calls should have
 * caused.
 */
#include "game/Scripts/Pool/PreprocessorPool/PreprocessorPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Airplane/Physics/MovementPhysics/MovementPhysicsLayout.h"
#include "game/Scripts/Pool/PreprocessorPool/TypedPreprocessorsAggregator.h"
#include "tests/game/Airplane/Physics/FlightTestRig.h"
#include "tests/support/TestEngine.h"

namespace KalvoraGames::Zelvane {
namespace {

// The two methods write different text, so the log tells both which instance ran and through which
// entry point.
class RecordingPreprocessor final : public IPoolItemPreprocessor<MovementPhysicsLayout> {
public:
    RecordingPreprocessor(std::string name, std::shared_ptr<std::vector<std::string>> log)
        : _name(std::move(name)), _log(std::move(log)) {}
    // Nothing is awaited, so this coroutine never suspends and adds no delay to a hand-out.
    Engine::Task<> PreprocessAsync(MovementPhysicsLayout* item) override {
        _log->push_back(_name + " " + item->sceneObject().name());
        co_return;
    }
    void Preprocess(MovementPhysicsLayout*) override { _log->push_back(_name + " sync"); }

private:
    std::string _name;
    std::shared_ptr<std::vector<std::string>> _log;
};

class PreprocessorPoolTest : public ::testing::Test {
protected:
    Testing::TestEngine engine{0.02};
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<FlightTestRig::FakeScenePool> scenePool =
        std::make_shared<FlightTestRig::FakeScenePool>();
    std::shared_ptr<TypedPreprocessorsAggregator> aggregator =
        std::make_shared<TypedPreprocessorsAggregator>();
    PreprocessorPool pool{scenePool, aggregator};
};

TEST_F(PreprocessorPoolTest, RunsTheAsynchronousPreprocessorOfTheRequestedTypeOnEveryHandOut) {
    aggregator->AddPreprocessor<MovementPhysicsLayout>(std::make_shared<RecordingPreprocessor>("first", log));
    // Registering a second preprocessor for the same type replaces the first, which is why "first"
    // is absent from the expected log.
    aggregator->AddPreprocessor<MovementPhysicsLayout>(
        std::make_shared<RecordingPreprocessor>("second", log));
    // The blocking get runs PreprocessAsync as well: both expected entries carry the object's
    // name, and neither is "second sync".
    ASSERT_NE(pool.Get<MovementPhysicsLayout>("movement", nullptr), nullptr);
    auto task = pool.GetAsync<MovementPhysicsLayout>("movement", nullptr);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(*log, (std::vector<std::string>{"second movement(Clone)", "second movement(Clone)"}));
}

TEST_F(PreprocessorPoolTest, TypesWithoutAPreprocessorAreHandedOutUntouched) {
    aggregator->AddPreprocessor<MovementPhysicsLayout>(
        std::make_shared<RecordingPreprocessor>("layout", log));
    // The same key is asked for as another component type. The lookup goes by requested type, so
    // the layout preprocessor stays idle.
    EXPECT_NE(pool.Get<Engine::Rigidbody>("movement", nullptr), nullptr);
    // After disposal the registration is gone, and the layout is still handed out, just without
    // preprocessing.
    aggregator->Dispose();
    EXPECT_NE(pool.Get<MovementPhysicsLayout>("movement", nullptr), nullptr);
    EXPECT_TRUE(log->empty());
}

TEST_F(PreprocessorPoolTest, ReturningANullOrDestroyedItemIsLoggedAndRefused) {
    // The type is spelled out because it cannot be deduced from nullptr.
    EXPECT_EQ(pool.TryReturnToPool<MovementPhysicsLayout>(nullptr),
              Pooling::EReturnToPoolResult::FailedPoolIsNotOwner);
    EXPECT_TRUE(
        engine.Console().Contains(Engine::LogType::Error, "Check poolItem for null, before passing it!"));

    auto* item = pool.Get<MovementPhysicsLayout>("movement", nullptr);
    EXPECT_EQ(pool.TryReturnToPool(item), Pooling::EReturnToPoolResult::Ok);
    // One entry, from the valid return: the null attempt was refused before it reached the scene
    // pool.
    EXPECT_EQ(scenePool->returned.size(), 1u);
}

}  // namespace
}  // namespace KalvoraGames::Zelvane
