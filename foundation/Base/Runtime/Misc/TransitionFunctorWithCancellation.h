#pragma once

#include <functional>
#include <memory>

#include "engine/DI/IDisposable.h"
#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/CancellationTokenSource.h"
#include "engine/Tasks/Task.h"

namespace KalvoraGames::Game {

// Guards one cancellable asynchronous transition at a time: starting a new one cancels the
// token of the one still running.
class TransitionFunctorWithCancellation : public Engine::IDisposable {
public:
    using Transition = std::function<Engine::Task<>(Engine::CancellationToken)>;

    TransitionFunctorWithCancellation();

    // Cancels a running transition first, then runs function with a fresh token. The task
    // ends with the function's; when it fails (also by cancellation) that failure is the
    // result and IsInTransition stays set. The guard may be disposed or destroyed meanwhile.
    Engine::Task<> Execute(Transition function);
    // While a transition runs: cancels its token and prepares a fresh one for the next.
    void Cancel();
    // Cancels and drops the token source.
    void Dispose() override;

    bool IsInTransition() const { return _state->isInTransition; }

private:
    struct State {
        std::unique_ptr<Engine::CancellationTokenSource> cancellationTokenSource;
        bool isInTransition = false;
    };
    static void Cancel(State& state);

    std::shared_ptr<State> _state;
};

}  // namespace KalvoraGames::Game
