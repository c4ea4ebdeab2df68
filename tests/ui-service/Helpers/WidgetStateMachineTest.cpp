/*
 * Moves a widget through its states by hand with SetCurrentState and checks what its handlers and
 * waiters see. Handlers run inside the call that sets the state, while a pending wait ends in a
 * later engine step, so the tests step the engine before they read such a wait.
 */
#include "ui-service/Runtime/Helpers/WidgetStateMachine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/UIWidgetFixture.h"
#include "ui-service/Runtime/Exceptions/UITransitionException.h"

namespace KalvoraGames::UISystem {
namespace {

using State = IUIWidget::UIWidgetState;
using Args = IUIWidget::StateChangedArgs;

// The log belongs to the fixture and recorders point at it, so entries of several recorders land
// in one list and show their relative order.
struct WidgetStatesTest : Testing::UIWidgetFixture {
    std::shared_ptr<IUIWidget> widget = Make<Testing::RecordingScreen>(Testing::MakeLayout("screen"));
    std::vector<std::string> seen;

    struct Recorder {
        std::vector<std::string>* seen;
        std::string name;
        void OnChanged(const Args& args) {
            seen->push_back(name + " " + ToString(args.PreviousState()) + ">" + ToString(args.CurrentState()));
        }
    };
    // Two handlers made from the same recorder count as equal, which the test of adding twice and
    // removing relies on.
    IUIWidget::StateChangedHandler HandlerOf(Recorder& recorder) {
        return IUIWidget::StateChangedHandler::From<&Recorder::OnChanged>(recorder);
    }
};

TEST_F(WidgetStatesTest, HandlersAreASetInAddingOrderWithFreedPlacesReused) {
    Recorder a{&seen, "a"}, b{&seen, "b"}, c{&seen, "c"};
    widget->AddStateChangedHandler(HandlerOf(a));
    // The second add of the same handler has no effect: the first change logs a single "a" entry.
    widget->AddStateChangedHandler(HandlerOf(a));
    widget->AddStateChangedHandler(HandlerOf(b));
    widget->SetCurrentState(State::Created);
    widget->RemoveStateChangedHandler(HandlerOf(a));
    // Removing a freed the first place and c takes it, so c is notified before b although b was
    // added earlier.
    widget->AddStateChangedHandler(HandlerOf(c));
    // Setting the state it already has still notifies, as Created>Created.
    widget->SetCurrentState(State::Created);

    EXPECT_EQ(seen, (std::vector<std::string>{"a Creating>Created", "b Creating>Created", "c Created>Created",
                                              "b Created>Created"}));
    EXPECT_EQ(widget->State(), State::Created);
}

TEST_F(WidgetStatesTest, AFailingHandlerEndsTheNotificationAndTheStateStays) {
    Recorder late{&seen, "late"};
    // Added first, so its exception leaves SetCurrentState before the second handler is reached.
    // The new state was stored beforehand and is not rolled back.
    widget->AddStateChangedHandler([](const Args&) { throw std::runtime_error("handler"); });
    widget->AddStateChangedHandler(HandlerOf(late));
    EXPECT_THROW(widget->SetCurrentState(State::Created), std::runtime_error);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(widget->State(), State::Created);
    EXPECT_EQ(widget->Reference()->WidgetState(), State::Created);
}

TEST_F(WidgetStatesTest, AWaitForTheCurrentStateEndsAtOnce) {
    widget->SetCurrentState(State::Shown);
    EXPECT_TRUE(widget->AwaitShown().IsCompletedSuccessfully());
}

TEST_F(WidgetStatesTest, APendingWaitEndsOnTheNextUpdateEvenIfTheStateWasLeftAgain) {
    auto shown = widget->AwaitShown();
    widget->SetCurrentState(State::Shown);
    widget->SetCurrentState(State::Hiding);
    // Reaching Shown settled the wait, but its task completes in the engine step; the move to
    // Hiding in between does not cancel it.
    EXPECT_FALSE(shown.IsCompleted());
    engine.Step();
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
}

TEST_F(WidgetStatesTest, AWaitFailsWhenTheWidgetClosesWithoutReachingItsState) {
    // Jumps over Created, so the wait below starts in a later state and stays pending until the
    // widget closes.
    widget->SetCurrentState(State::Shown);
    auto created = widget->AwaitCreated();
    engine.RunFrames(3);
    EXPECT_FALSE(created.IsCompleted()) << "a widget past Created does not satisfy the wait";
    widget->SetCurrentState(State::Closing);
    widget->SetCurrentState(State::Closed);
    engine.Step();
    try {
        created.GetResult();
        FAIL() << "no exception";
    } catch (const UITransitionException& e) {
        EXPECT_STREQ(e.what(), "Incorrect transition from Closed to Created (forbidden)");
    }
}

TEST_F(WidgetStatesTest, AwaitHiddenOfAClosedWidgetSucceedsWithItsErrorLine) {
    widget->SetCurrentState(State::Closed);
    // Closed counts as hidden here, so the wait succeeds without a step, at the price of one
    // logged error.
    EXPECT_TRUE(widget->AwaitHidden().IsCompletedSuccessfully());
    EXPECT_EQ(engine.Console().Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(engine.Console().Contains(Engine::LogType::Error, "await hidden encountered that widget is closed"));
}

TEST_F(WidgetStatesTest, AFailedFlowFailsThePendingWaitsWithItsFailure) {
    auto created = widget->AwaitCreated();
    widget->FailStateWaits(std::make_exception_ptr(std::logic_error("assembly failed")));
    engine.Step();
    EXPECT_THROW(created.GetResult(), std::logic_error);
    // A wait begun after the failure gets the same exception, this time without a step.
    EXPECT_THROW(widget->AwaitShown().GetResult(), std::logic_error);
}

TEST_F(WidgetStatesTest, AWaitOnAFreedWidgetFails) {
    auto created = widget->AwaitCreated();
    // Frees the widget while the wait is pending; the next step fails the wait instead of leaving
    // it open for good.
    widget.reset();
    engine.Step();
    EXPECT_THROW(created.GetResult(), UITransitionException);
}

}  // namespace
}  // namespace KalvoraGames::UISystem
