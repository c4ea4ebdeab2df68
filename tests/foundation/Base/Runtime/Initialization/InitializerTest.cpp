/*
 * Checks that Initializer runs its units in the order they were added, averages their progress for
 * the receivers and passes failures on through its task. Units are scripted coroutines, so a test
 * decides what each one reports, whether it throws and whether it waits for a frame. Scripts that
 * do not wait finish inside the Initialize call, which lets most tests do without an engine. The
 * recorded reports show progress as a bare number, a message in quotes, and both together when
 * sent at once.
 */
#include "foundation/Base/Runtime/Initialization/Initializer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Core/Exception.h"
#include "engine/Tasks/Tasks.h"
#include "tests/foundation/Base/Runtime/Progress/RecordingProgressReceiver.h"
#include "tests/support/TestEngine.h"

namespace {

using KalvoraGames::Base::IInitializable;
using KalvoraGames::Base::Initializer;
using KalvoraGames::Base::IProgressReceiver;
using ::testing::ElementsAre;
using Testing::RecordingProgressReceiver;

// Runs a script against its receiver; records that it started.
class ScriptedUnit : public IInitializable {
public:
    using Script = std::function<Engine::Task<>(std::shared_ptr<IProgressReceiver>)>;
    explicit ScriptedUnit(Script script) : _script(std::move(script)) {}

    Engine::Task<> Initialize(std::shared_ptr<IProgressReceiver> progressReceiver) override {
        // Set before the script runs, so a unit that fails at once still counts as started.
        started = true;
        return _script(std::move(progressReceiver));
    }
    bool started = false;

private:
    // A coroutine lambda reads its captures from the closure stored here, so the unit must stay
    // alive until its task has finished.
    Script _script;
};

std::shared_ptr<ScriptedUnit> ReportingUnit(std::vector<float> values) {
    return std::make_shared<ScriptedUnit>(
        [values](std::shared_ptr<IProgressReceiver> receiver) -> Engine::Task<> {
            for (float v : values) {
                receiver->Report(v);
            }
            // The co_return makes the lambda a coroutine, which is how it produces a Task without
            // building one itself.
            co_return;
        });
}

std::shared_ptr<ScriptedUnit> FailingUnit() {
    return std::make_shared<ScriptedUnit>([](std::shared_ptr<IProgressReceiver> receiver) -> Engine::Task<> {
        receiver->Report(0.5f);
        throw std::runtime_error("bank missing");
        // Never reached, but its presence makes the lambda a coroutine. The exception therefore
        // ends up in the returned task and does not escape from the call.
        co_return;
    });
}

TEST(InitializerTest, WithoutUnitsReceiversAreToldOneAtOnce) {
    Initializer initializer;
    auto receiver = std::make_shared<RecordingProgressReceiver>();
    initializer.Add(receiver);
    auto task = initializer.Initialize();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_THAT(receiver->reports, ElementsAre("1 ''"));
}

TEST(InitializerTest, ProgressIsAveragedOverUnitsWithEqualWeight) {
    Initializer initializer;
    auto receiver = std::make_shared<RecordingProgressReceiver>();
    initializer.Add(receiver);
    initializer.Add(ReportingUnit({1.0f}));
    // A silent unit stays at 0 in the average even after it has finished.
    initializer.Add(ReportingUnit({}));  // never reports
    initializer.Add(ReportingUnit({0.5f, 1.0f}));

    auto task = initializer.Initialize();

    EXPECT_TRUE(task.IsCompletedSuccessfully());
    // After the first unit the average is 1/3. The third then gives (1 + 0 + 0.5) / 3 = 0.5 and (1
    // + 0 + 1) / 3 = 0.666667. A message follows each unit, and the closing report brings progress
    // to 1 despite the silent unit.
    EXPECT_THAT(receiver->reports, ElementsAre("0.333333", "''", "''", "0.5", "0.666667", "''", "1 ''"));
}

TEST(InitializerTest, TwoUnitsFirstReportingOneGiveAHalf) {
    Initializer initializer;
    auto receiver = std::make_shared<RecordingProgressReceiver>();
    initializer.Add(receiver);
    initializer.Add(ReportingUnit({1.0f}));
    initializer.Add(ReportingUnit({}));
    initializer.Initialize().GetResult();
    EXPECT_EQ(receiver->reports.front(), "0.5");
}

TEST(InitializerTest, AFailingUnitStopsTheRunAndIsWrappedAsInnerException) {
    Initializer initializer;
    auto receiver = std::make_shared<RecordingProgressReceiver>();
    auto later = ReportingUnit({1.0f});
    initializer.Add(receiver);
    initializer.Add(ReportingUnit({1.0f}));
    initializer.Add(FailingUnit());
    initializer.Add(later);

    auto task = initializer.Initialize();

    ASSERT_TRUE(task.IsFaulted());
    EXPECT_FALSE(later->started);
    // The failing unit's 0.5 gives (1 + 0.5 + 0) / 3 = 0.5. A last report of 1 is sent even though
    // the run fails.
    EXPECT_THAT(receiver->reports, ElementsAre("0.333333", "''", "0.5", "1"));
    try {
        task.GetResult();
        // Reached only if GetResult does not throw, which would otherwise let the test pass
        // unnoticed.
        FAIL();
    } catch (const Engine::Exception& e) {
        EXPECT_STREQ(e.what(), "Initialization process failed. For reason see inner exception.");
        EXPECT_THROW(std::rethrow_exception(e.InnerException()), std::runtime_error);
    }
}

TEST(InitializerTest, AddingTheSameInstanceTwiceThrowsNamingItsType) {
    Initializer initializer;
    auto unit = ReportingUnit({});
    initializer.Add(unit);
    try {
        initializer.Add(unit);
        FAIL();
    } catch (const Engine::Exception& e) {
        // Only the start and end of the message are compared, because the spelling of the type
        // name between them may vary.
        EXPECT_THAT(e.what(), ::testing::StartsWith("Can't add same instance of "));
        EXPECT_THAT(e.what(), ::testing::HasSubstr("ScriptedUnit twice."));
    }
    // The typed null selects the overload for units, as Add also accepts receivers.
    EXPECT_THROW(initializer.Add(std::shared_ptr<IInitializable>()), Engine::ArgumentException);
}

TEST(InitializerTest, UnitsRunOneAfterAnotherAcrossFramesAndLateReceiversHearNothing) {
    Testing::TestEngine engine;
    std::vector<std::string> order;
    auto waitingUnit = [&](std::string name) {
        return std::make_shared<ScriptedUnit>(
            [&order, name](std::shared_ptr<IProgressReceiver> r) -> Engine::Task<> {
                order.push_back(name + " start");
                co_await Engine::Tasks::NextFrame();
                r->Report(1.0f);
                order.push_back(name + " end");
            });
    };
    auto initializer = std::make_unique<Initializer>();
    initializer->Add(waitingUnit("a"));
    initializer->Add(waitingUnit("b"));
    auto task = initializer->Initialize();
    // Added once the run has begun, so it is not among the receivers that the run reports to.
    auto late = std::make_shared<RecordingProgressReceiver>();
    initializer->Add(late);
    initializer.reset();  // the run does not need the initializer any more

    // Initialize runs the first unit up to its first wait before returning, so a has started
    // without a frame having passed, and b has not.
    EXPECT_THAT(order, ElementsAre("a start"));
    engine.RunFrames(3);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_THAT(order, ElementsAre("a start", "a end", "b start", "b end"));
    EXPECT_TRUE(late->reports.empty());
}

}  // namespace
