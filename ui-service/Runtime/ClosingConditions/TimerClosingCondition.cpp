/*
 * Starts a delay on initialising, fires when the delay ends and cancels it on stopping.
 */
#include "ui-service/Runtime/ClosingConditions/TimerClosingCondition.h"

#include "engine/Tasks/Waits.h"

namespace KalvoraGames::UISystem {

void TimerClosingCondition::OnInitialize() {
    // The cast drops the fraction: 1.2345 s becomes 1234 ms, and the wait is then 1.234 s.
    const auto milliseconds = static_cast<int>(_seconds * 1000.0f);
    RunTimer(WeakSelf<TimerClosingCondition>(), milliseconds, _cancellation.Token()).Forget();
}

void TimerClosingCondition::OnStop() {
    _cancellation.Cancel();
}

::Engine::Task<> TimerClosingCondition::RunTimer(std::weak_ptr<TimerClosingCondition> condition, int milliseconds,
                                                 ::Engine::CancellationToken token) {
    auto delay = ::Engine::Tasks::Delay(static_cast<float>(milliseconds) / 1000.0f, ::Engine::Tasks::DelayType::Scaled,
                                    ::Engine::Tasks::PlayerLoopTiming::Update, token);
    co_await std::move(delay);
    // The coroutine holds only a weak pointer, so the wait does not keep the condition alive.
    if (auto self = condition.lock()) {
        self->FireCondition();
    }
}

}  // namespace KalvoraGames::UISystem
