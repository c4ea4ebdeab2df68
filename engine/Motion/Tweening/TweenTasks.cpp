#include "engine/Motion/Tweening/TweenTasks.h"

#include <utility>

#include "engine/Tasks/CancellationTokenRegistration.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/Tasks/Waits.h"

namespace Engine::Tweening {

Task<> TweenTasks::AwaitCompletion(std::shared_ptr<Tween> tween, CancellationToken token) {
    if (!tween) {
        co_return;
    }
    try {
        co_await Tasks::WaitUntil([tween] { return !tween->IsActive() || tween->IsComplete(); },
                                  Tasks::PlayerLoopTiming::Update, token);
    } catch (const OperationCanceledException&) {
        tween->Kill(false);
        throw;
    }
}

void TweenTasks::KillOnCancel(const std::shared_ptr<Tween>& tween, const CancellationToken& token) {
    if (!tween || !tween->IsActive()) {
        return;
    }
    std::weak_ptr<Tween> weak = tween;
    auto registration = std::make_shared<CancellationTokenRegistration>(token.Register([weak] {
        if (auto alive = weak.lock()) {
            alive->Kill(false);
        }
    }));
    tween->KeepUntilKilled(std::move(registration));
}

}  // namespace Engine::Tweening
