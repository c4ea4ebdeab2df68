/*
 * Checks the life of a view behaviour, which ties a layout to a model and may hold sub-behaviours.
 * Construct supplies the parts. Initialize runs the assemble step, then the sub-behaviours, then
 * its own init; DeInitialize disposes subscriptions, runs its own teardown, then that of the
 * sub-behaviours, and gives the layout back to the factory. The state moves from None through
 * StartInitialize and Initialized to DeInitialized and decides which calls are ignored or refused.
 * Disposing the model also leads to teardown.
 */
#include "foundation/MVVM/Runtime/ViewBehaviour.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/Waits.h"
#include "foundation/MVVM/Runtime/BaseViewModel.h"
#include "foundation/MVVM/Runtime/IViewLayoutFactory.h"
#include "tests/support/TestEngine.h"

namespace KalvoraGames::MVVM {
namespace {

using Log = std::vector<std::string>;

// Differs from OtherLayout in nothing but its type, so a behaviour made for one can be offered the
// other.
class TestLayout final : public ViewLayout {};
class OtherLayout final : public ViewLayout {};
class TestModel final : public BaseViewModel {};

// Notes the layouts that come back. Get answers null because the tests hand their layout straight
// to Construct.
class RecordingLayoutFactory final : public IViewLayoutFactory {
public:
    explicit RecordingLayoutFactory(Log& log) : _log(log) {}
    ::Engine::Task<ViewLayout*> Get(std::string) override { co_return nullptr; }
    void Release(ViewLayout* layout) override {
        _log.push_back(layout != nullptr ? "release" : "release null");
    }

private:
    Log& _log;
};

struct Disposable final : ::Engine::IDisposable {
    Log& log;
    std::string name;
    Disposable(Log& l, std::string n) : log(l), name(std::move(n)) {}
    void Dispose() override { log.push_back("dispose " + name); }
};

// Records its hooks; each hook can be replaced to wait or fail.
class TestBehaviour final : public ViewBehaviour<TestLayout, TestModel> {
public:
    TestBehaviour(Log& log, std::string name) : _log(log), _name(std::move(name)) {}

    // An empty hook is skipped. Being a member, it keeps a coroutine lambda alive while the task
    // made from it runs.
    std::function<::Engine::Task<>()> assemble;
    std::function<::Engine::Task<>()> internal;

    using ViewBehaviour::DisposablesAggregator;
    using ViewBehaviour::GetSubViewBehaviour;
    using ViewBehaviour::RegisterSubViewBehaviour;
    using ViewBehaviour::RegisterSubViewBehaviourWithInitialization;
    using ViewBehaviour::UnregisterSubViewBehaviour;

protected:
    ::Engine::Task<> AssembleSubViewBehaviours() override {
        _log.push_back(_name + " assemble");
        if (assemble) {
            co_await assemble();
        }
    }
    ::Engine::Task<> InitializeInternal() override {
        _log.push_back(_name + " init");
        if (internal) {
            co_await internal();
        }
    }
    void DeInitializeInternal() override { _log.push_back(_name + " deinit"); }

private:
    Log& _log;
    std::string _name;
};

struct ViewBehaviourFixture : ::testing::Test {
    Testing::TestEngine engine;
    Log log;
    // Keeps a reference to the log, so it is declared after it.
    RecordingLayoutFactory layouts{log};
    std::shared_ptr<::Engine::SceneObject> object = ::Engine::SceneObject::Create("Layout");
    TestLayout* layout = object->AddComponent<TestLayout>();
    std::shared_ptr<TestModel> model = std::make_shared<TestModel>();

    // All behaviours made here share one layout, so a parent and a child give two release lines.
    // Passing forModel gives a sub-behaviour a model apart from the parent's.
    std::shared_ptr<TestBehaviour> Make(const std::string& name,
                                        std::shared_ptr<TestModel> forModel = nullptr) {
        auto behaviour = std::make_shared<TestBehaviour>(log, name);
        behaviour->Construct(nullptr, &layouts, forModel ? forModel : model, layout);
        return behaviour;
    }
};

using State = TestBehaviour::State;

TEST_F(ViewBehaviourFixture, InitializeAndDeInitializeRunTheirStepsInOrder) {
    auto parent = Make("parent");
    auto child = Make("child", std::make_shared<TestModel>());
    auto childModel = std::make_shared<TestModel>();
    // Captures parent by reference. A copy of the shared pointer inside parent's own hook would
    // form a cycle that keeps it alive for good.
    parent->assemble = [&]() -> ::Engine::Task<> {
        // childModel is just the key in the registry here; child was constructed with a different
        // model.
        parent->RegisterSubViewBehaviour(childModel, child);
        co_return;
    };
    parent->internal = [&]() -> ::Engine::Task<> {
        parent->DisposablesAggregator()->Add(std::make_shared<Disposable>(log, "subscription"));
        co_return;
    };
    auto task = parent->Initialize();
    // No hook waits for a frame, so the whole chain has finished by the time Initialize returns.
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(parent->state(), State::Initialized);
    parent->DeInitialize();
    // The child is set up before the parent's own init, but the parent's own teardown comes before
    // the child's. Of the two releases, one belongs to each behaviour.
    EXPECT_EQ(log, (Log{"parent assemble", "child assemble", "child init", "parent init",
                        "dispose subscription", "parent deinit", "child deinit", "release", "release"}));
    EXPECT_EQ(child->state(), State::DeInitialized);
    EXPECT_EQ(parent->GetSubViewBehaviour(childModel), child) << "the registry stays";
}

TEST_F(ViewBehaviourFixture, StatesRefuseOrIgnoreRepeatedCalls) {
    auto behaviour = Make("b");
    // Waiting for a frame holds the behaviour in StartInitialize long enough to try calls in that
    // state.
    behaviour->internal = [] { return ::Engine::Tasks::NextFrame(); };
    auto first = behaviour->Initialize();
    EXPECT_EQ(behaviour->state(), State::StartInitialize);
    EXPECT_TRUE(behaviour->Initialize().IsCompleted()) << "a second call does not wait";
    // Teardown halfway through a start is refused with an exception, and the start itself goes on
    // undisturbed.
    try {
        behaviour->DeInitialize();
        FAIL();
    } catch (const MVVMException& error) {
        EXPECT_NE(std::string(error.what()).find("called DeInitialize before completed Init, Behaviour: "),
                  std::string::npos);
    }
    engine.RunFrames(1);
    EXPECT_EQ(behaviour->state(), State::Initialized);
    behaviour->DeInitialize();
    behaviour->DeInitialize();
    // A behaviour cannot be started again after teardown. The refusal arrives through the task,
    // not as a throw from the call.
    auto again = behaviour->Initialize();
    ASSERT_TRUE(again.IsFaulted());
    EXPECT_THROW(again.GetResult(), MVVMException);
    EXPECT_EQ(std::count(log.begin(), log.end(), "release"), 1);
}

TEST_F(ViewBehaviourFixture, DisposingTheModelDeInitializesTheBehaviour) {
    auto behaviour = Make("b");
    (void)behaviour->Initialize();
    model->Dispose();
    EXPECT_EQ(behaviour->state(), State::DeInitialized);
    model->Dispose();
    // Two disposals of the model still give one teardown.
    EXPECT_EQ(std::count(log.begin(), log.end(), "b deinit"), 1);
}

TEST_F(ViewBehaviourFixture, ModelDisposedDuringInitializationDeInitializesAtTheEnd) {
    auto behaviour = Make("b");
    behaviour->internal = [] { return ::Engine::Tasks::NextFrame(); };
    auto task = behaviour->Initialize();
    // The hook is still waiting, so teardown cannot run yet. It is remembered and done once the
    // start has finished, which is why one frame takes the state to DeInitialized.
    model->Dispose();
    EXPECT_EQ(behaviour->state(), State::StartInitialize);
    engine.RunFrames(1);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(behaviour->state(), State::DeInitialized);
}

TEST_F(ViewBehaviourFixture, NeverInitializedBehaviourTearsDownFully) {
    auto behaviour = Make("b");
    behaviour->DeInitialize();
    // The layout was handed over by Construct, so it has to be returned even if Initialize was not
    // called.
    EXPECT_EQ(log, (Log{"b deinit", "release"}));
    EXPECT_TRUE(behaviour->Initialize().IsFaulted());
}

TEST_F(ViewBehaviourFixture, FailedInitializationCanStillBeTornDownAndReturnsItsLayout) {
    auto behaviour = Make("b");
    behaviour->internal = []() -> ::Engine::Task<> {
        throw std::runtime_error("layout broken");
        // Not reached, but it makes the lambda a coroutine, so the exception is stored in its task
        // instead of leaving at the call.
        co_return;
    };
    auto task = behaviour->Initialize();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), std::runtime_error);
    // A failed start has the same state as one still running, so the state alone does not tell
    // them apart; the task does.
    EXPECT_EQ(behaviour->state(), State::StartInitialize);
    auto again = behaviour->Initialize();
    EXPECT_TRUE(again.IsFaulted()) << "a failed initialisation is not reported as success later";
    EXPECT_THROW(again.GetResult(), std::runtime_error);

    // A start that is still running refuses this call, but a failed one must allow it, or its
    // layout would not be given back.
    behaviour->DeInitialize();
    EXPECT_EQ(behaviour->state(), State::DeInitialized);
    EXPECT_EQ(log.back(), "release");
}

TEST_F(ViewBehaviourFixture, FailingSubBehaviourFailsTheParent) {
    auto parent = Make("parent");
    auto failing = Make("failing", std::make_shared<TestModel>());
    failing->internal = []() -> ::Engine::Task<> {
        throw std::logic_error("sub failed");
        co_return;
    };
    parent->assemble = [&]() -> ::Engine::Task<> {
        parent->RegisterSubViewBehaviour(std::make_shared<TestModel>(), failing);
        co_return;
    };
    auto task = parent->Initialize();
    ASSERT_TRUE(task.IsFaulted());
    // The exception of the sub-behaviour arrives with its own type, and the parent stops before
    // its own init.
    EXPECT_THROW(task.GetResult(), std::logic_error);
    EXPECT_EQ(std::count(log.begin(), log.end(), "parent init"), 0);
}

TEST_F(ViewBehaviourFixture, RegistryOperations) {
    auto parent = Make("parent");
    auto sub = Make("sub", std::make_shared<TestModel>());
    auto subModel = std::make_shared<TestModel>();
    parent->UnregisterSubViewBehaviour(subModel);  // no registry yet: nothing
    EXPECT_EQ(parent->GetSubViewBehaviour(subModel), nullptr);

    parent->RegisterSubViewBehaviour(subModel, sub);
    try {
        parent->RegisterSubViewBehaviour(subModel, sub);
        FAIL();
    } catch (const MVVMException& error) {
        const std::string message = error.what();
        // rfind from position 0 can match only at the very start, so this tests for a prefix.
        EXPECT_EQ(message.rfind("RegisterSubViewBehaviour ViewModel already added!\nSubModel: ", 0), 0u);
        EXPECT_NE(message.find(" ParentBehaviour: "), std::string::npos);
        // The errors about state carry this part; the one about a duplicate must not.
        EXPECT_EQ(message.find(", Behaviour: "), std::string::npos);
    }
    EXPECT_EQ(parent->GetSubViewBehaviour<TestBehaviour>(subModel), sub);
    using OtherKind = ViewBehaviour<OtherLayout, TestModel>;
    // The entry exists but has another type, so the typed lookup answers null.
    EXPECT_EQ(parent->GetSubViewBehaviour<OtherKind>(subModel), nullptr);

    // With false the entry is taken out and sub is left alone, so it can be registered again.
    // Without it, unregistering also tears the sub-behaviour down.
    parent->UnregisterSubViewBehaviour(subModel, false);
    EXPECT_EQ(sub->state(), State::None);
    parent->RegisterSubViewBehaviour(subModel, sub);
    parent->UnregisterSubViewBehaviour(subModel);
    EXPECT_EQ(sub->state(), State::DeInitialized);
}

TEST_F(ViewBehaviourFixture, LateSubBehaviourIsNotInitializedByTheParentButIsTornDownWithIt) {
    auto parent = Make("parent");
    (void)parent->Initialize();
    auto late = Make("late", std::make_shared<TestModel>());
    auto lateWithInit = Make("lateWithInit", std::make_shared<TestModel>());
    parent->RegisterSubViewBehaviour(std::make_shared<TestModel>(), late);
    (void)parent->RegisterSubViewBehaviourWithInitialization(std::make_shared<TestModel>(), lateWithInit);
    // The parent has already been through its sub-behaviours, so plain registration leaves a late
    // one at None. Teardown of the parent still reaches it, whatever its state.
    EXPECT_EQ(late->state(), State::None);
    EXPECT_EQ(lateWithInit->state(), State::Initialized);
    parent->DeInitialize();
    EXPECT_EQ(late->state(), State::DeInitialized);
    EXPECT_EQ(lateWithInit->state(), State::DeInitialized);
}

TEST_F(ViewBehaviourFixture, ConstructChecksTypesAndWorksWithoutALayoutFactory) {
    auto behaviour = std::make_shared<TestBehaviour>(log, "b");
    struct OtherModel final : BaseViewModel {};
    auto* other = object->AddComponent<OtherLayout>();
    // Construct accepts other models and layouts at compile time, so a wrong type shows up as an
    // exception at run time.
    EXPECT_THROW(behaviour->Construct(nullptr, nullptr, std::make_shared<OtherModel>(), layout),
                 ::Engine::InvalidOperationException);
    EXPECT_THROW(behaviour->Construct(nullptr, nullptr, model, other), ::Engine::InvalidOperationException);
    // Null parts are accepted, also after the refused calls above. With no factory to return a
    // layout to, teardown logs no release.
    behaviour->Construct(nullptr, nullptr, nullptr, nullptr);
    behaviour->DeInitialize();
    EXPECT_EQ(log, (Log{"b deinit"}));
}

TEST_F(ViewBehaviourFixture, SetLayoutParentKeepsTheWorldPoseThenSetsTheLocalOne) {
    auto behaviour = Make("b");
    auto parent = ::Engine::SceneObject::Create("Parent");
    // Moves the parent off the origin, so that keeping the world pose differs from keeping the
    // local one: to stay at (1, 2, 3) the object needs the local position (-9, 2, 3).
    parent->transform().SetPosition({10, 0, 0});
    object->transform().SetPosition({1, 2, 3});
    behaviour->SetLayoutParent(&parent->transform());
    EXPECT_TRUE(object->transform().position() == ::Engine::Vector3(1, 2, 3));
    // Here the pose is given relative to the parent, so the local values are what is read back.
    behaviour->SetLayoutParent(&parent->transform(), {0, 1, 0}, {0, 90, 0}, {2, 2, 2});
    EXPECT_TRUE(object->transform().localPosition().Equals({0, 1, 0}));
    EXPECT_NEAR(object->transform().localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_TRUE(object->transform().localScale().Equals({2, 2, 2}));
}

}  // namespace
}  // namespace KalvoraGames::MVVM
