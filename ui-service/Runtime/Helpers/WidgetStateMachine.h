#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <memory>

#include "engine/Tasks/Task.h"
#include "ui-service/Runtime/Core/IUIWidget.h"
#include "ui-service/Runtime/Helpers/SlotList.h"

namespace KalvoraGames::UISystem {

// A widget's state, its state-change handlers and the waits for a state.
//
// Every entry into a state is counted, so a wait is met when its state is current or has been
// entered since the wait began (a state entered and left between two polls is not missed). A
// wait ends without its state when the widget reaches Closed (AwaitHidden then succeeds with
// its error line; the others fail with UITransitionException(Closed, state)) or when a flow
// on the widget failed (the wait fails with that failure). Waits are tested at once, then
// once per frame in the Update phase.
class WidgetStateMachine {
public:
    using UIWidgetState = IUIWidget::UIWidgetState;

    UIWidgetState State() const noexcept { return _state; }

    // Stores the state without any test, counts the entry, then calls the handlers as they
    // stand now, in the set's order, with one shared record. A failing handler ends the
    // notification; the state stays stored.
    void Set(UIWidgetState state, const std::shared_ptr<UIReference>& sender);

    // A handler is held at most once; an empty one is ignored.
    void AddHandler(const IUIWidget::StateChangedHandler& handler);
    void RemoveHandler(const IUIWidget::StateChangedHandler& handler);
    void ClearHandlers() { _handlers.Clear(); }
    std::size_t HandlerCount() const noexcept { return _handlers.Count(); }

    void Fail(std::exception_ptr failure) { _failure = std::move(failure); }

    // `machine` shares the lifetime of the widget that holds it; a wait whose widget is
    // freed fails.
    static ::Engine::Task<> Await(std::weak_ptr<WidgetStateMachine> machine, UIWidgetState target);

private:
    enum class Outcome : std::uint8_t { Pending, Met, Closed, Failed };
    struct Mark {
        std::uint64_t target;
        std::uint64_t closed;
    };

    Mark MarkOf(UIWidgetState target) const;
    Outcome Test(UIWidgetState target, const Mark& mark) const;
    static void Finish(const WidgetStateMachine* machine, UIWidgetState target, const Mark& mark);
    static ::Engine::Task<> AwaitLater(std::weak_ptr<WidgetStateMachine> machine, UIWidgetState target, Mark mark);

    UIWidgetState _state = UIWidgetState::Creating;
    std::array<std::uint64_t, IUIWidget::kStateCount> _entries{};
    SlotList<IUIWidget::StateChangedHandler> _handlers;
    std::exception_ptr _failure;
};

}  // namespace KalvoraGames::UISystem
