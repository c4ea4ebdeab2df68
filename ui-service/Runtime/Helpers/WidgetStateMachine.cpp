/*
 * Stores a widget's state, notifies its handlers and lets callers wait for a state. Set counts
 * each entry, and a wait compares those counts with the mark it took at its start. Await settles
 * at once when it can; otherwise AwaitLater polls through a weak pointer, so a wait does not keep
 * the widget alive.
 */
#include "ui-service/Runtime/Helpers/WidgetStateMachine.h"

#include "engine/Core/Console.h"
#include "engine/Tasks/Waits.h"
#include "ui-service/Runtime/Exceptions/UITransitionException.h"

namespace KalvoraGames::UISystem {

namespace {

std::size_t Index(IUIWidget::UIWidgetState state) {
    return static_cast<std::size_t>(state);
}

}  // namespace

void WidgetStateMachine::Set(UIWidgetState state, const std::shared_ptr<UIReference>& sender) {
    // Built before _state is overwritten, because the record carries both the old and the new
    // state.
    const IUIWidget::StateChangedArgs args(sender, _state, state);
    _state = state;
    ++_entries[Index(state)];
    if (_handlers.Empty()) {
        return;
    }
    // A handler may add or remove handlers (or close the widget): walk the set as it stands.
    for (const auto& handler : _handlers.Snapshot()) {
        handler(args);
    }
}

void WidgetStateMachine::AddHandler(const IUIWidget::StateChangedHandler& handler) {
    if (!handler || _handlers.Find([&handler](const auto& held) { return held == handler; }) != nullptr) {
        return;
    }
    _handlers.Add(handler);
}

void WidgetStateMachine::RemoveHandler(const IUIWidget::StateChangedHandler& handler) {
    if (handler) {
        _handlers.Remove([&handler](const auto& held) { return held == handler; });
    }
}

WidgetStateMachine::Mark WidgetStateMachine::MarkOf(UIWidgetState target) const {
    return {_entries[Index(target)], _entries[Index(UIWidgetState::Closed)]};
}

WidgetStateMachine::Outcome WidgetStateMachine::Test(UIWidgetState target, const Mark& mark) const {
    // The order of tests matters: a reached state wins over a failure, and a wait for Closed is
    // met, not cut short by closing. Example: the mark holds 2 entries into Shown; the widget
    // enters Shown (3) and moves on to Hiding before the next poll; 3 > 2 still gives Met.
    if (_state == target || _entries[Index(target)] > mark.target) {
        return Outcome::Met;
    }
    if (_failure) {
        return Outcome::Failed;
    }
    if (_state == UIWidgetState::Closed || _entries[Index(UIWidgetState::Closed)] > mark.closed) {
        return Outcome::Closed;
    }
    return Outcome::Pending;
}

void WidgetStateMachine::Finish(const WidgetStateMachine* machine, UIWidgetState target, const Mark& mark) {
    // A null machine means the widget was freed before the wait ended, reported as a transition
    // from None.
    if (machine == nullptr) {
        throw UITransitionException(UIWidgetState::None, target);
    }
    switch (machine->Test(target, mark)) {
        case Outcome::Pending:
        case Outcome::Met:
            return;
        case Outcome::Failed:
            std::rethrow_exception(machine->_failure);
        case Outcome::Closed:
            if (target == UIWidgetState::Hidden) {
                ::Engine::Console::Error("await hidden encountered that widget is closed");
                return;
            }
            throw UITransitionException(UIWidgetState::Closed, target);
    }
}

::Engine::Task<> WidgetStateMachine::Await(std::weak_ptr<WidgetStateMachine> machine, UIWidgetState target) {
    auto self = machine.lock();
    if (!self) {
        return ::Engine::Task<>::FromException(
            std::make_exception_ptr(UITransitionException(UIWidgetState::None, target)));
    }
    const Mark mark = self->MarkOf(target);
    if (self->Test(target, mark) == Outcome::Pending) {
        return AwaitLater(std::move(machine), target, mark);
    }
    // Decided now: no frame waited, nothing allocated when the state is met.
    try {
        // Finish may throw; catching here turns that into a failed task, so callers of Await see
        // failures in one place.
        Finish(self.get(), target, mark);
    } catch (...) {
        return ::Engine::Task<>::FromException(std::current_exception());
    }
    return {};
}

::Engine::Task<> WidgetStateMachine::AwaitLater(std::weak_ptr<WidgetStateMachine> machine, UIWidgetState target,
                                                Mark mark) {
    // Runs with the mark taken in Await, so an entry made before the first poll still counts. A
    // freed machine also ends the wait, and Finish then reports it.
    auto wait = ::Engine::Tasks::WaitUntil([machine, target, mark] {
        auto self = machine.lock();
        return !self || self->Test(target, mark) != Outcome::Pending;
    });
    co_await std::move(wait);
    auto self = machine.lock();
    Finish(self.get(), target, mark);
}

}  // namespace KalvoraGames::UISystem
