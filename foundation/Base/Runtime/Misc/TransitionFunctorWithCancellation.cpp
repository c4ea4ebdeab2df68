#include "foundation/Base/Runtime/Misc/TransitionFunctorWithCancellation.h"

#include <utility>

namespace KalvoraGames::Game {

TransitionFunctorWithCancellation::TransitionFunctorWithCancellation() : _state(std::make_shared<State>()) {}

Engine::Task<> TransitionFunctorWithCancellation::Execute(Transition function) {
    // The coroutine keeps the state alive, not the guard.
    std::shared_ptr<State> state = _state;
    if (state->isInTransition && state->cancellationTokenSource) {
        Cancel(*state);
    }
    if (!state->cancellationTokenSource) {
        state->cancellationTokenSource = std::make_unique<Engine::CancellationTokenSource>();
    }
    state->isInTransition = true;
    co_await function(state->cancellationTokenSource->Token());
    state->isInTransition = false;
}

void TransitionFunctorWithCancellation::Cancel() {
    Cancel(*_state);
}

void TransitionFunctorWithCancellation::Cancel(State& state) {
    if (!state.isInTransition || !state.cancellationTokenSource) {
        return;
    }
    // Swap in the fresh source before cancelling, so a transition started from a
    // cancellation callback already gets a live token.
    auto cancelled =
        std::exchange(state.cancellationTokenSource, std::make_unique<Engine::CancellationTokenSource>());
    cancelled->Cancel();
    cancelled->Dispose();
}

void TransitionFunctorWithCancellation::Dispose() {
    if (auto source = std::move(_state->cancellationTokenSource)) {
        source->Cancel();
        source->Dispose();
    }
}

}  // namespace KalvoraGames::Game
