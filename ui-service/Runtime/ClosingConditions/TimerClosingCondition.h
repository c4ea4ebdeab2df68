#pragma once

#include <memory>

#include "engine/Tasks/CancellationTokenSource.h"
#include "engine/Tasks/Task.h"
#include "ui-service/Runtime/ClosingConditions/ClosingCondition.h"

namespace KalvoraGames::UISystem {

// Fires when `seconds` (truncated to whole milliseconds) of scaled game time have passed,
// tested in the frame's Update phase. Stopping cancels the wait.
class TimerClosingCondition final : public ClosingCondition {
public:
    TimerClosingCondition(std::shared_ptr<UIReference> reference, bool animated, float seconds)
        : ClosingCondition(std::move(reference), animated), _seconds(seconds) {}

protected:
    void OnInitialize() override;
    void OnStop() override;

private:
    static ::Engine::Task<> RunTimer(std::weak_ptr<TimerClosingCondition> condition, int milliseconds,
                                     ::Engine::CancellationToken token);

    float _seconds;
    ::Engine::CancellationTokenSource _cancellation;
};

}  // namespace KalvoraGames::UISystem
