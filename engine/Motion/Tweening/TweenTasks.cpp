/*
 * Links a tween to a cancellation token: a registration stored in the tween kills it on
 * cancellation, while the wait polls the tween's state in the Update phase.
 */
#include "engine/Motion/Tweening/TweenTasks.h"

#include <utility>

#include "engine/Tasks/CancellationTokenRegistration.h"
#include "engine/Tasks/Waits.h"

namespace Engine::Tweening {

Task<> TweenTasks::AwaitCompletion(std::shared_ptr<Tween> tween, CancellationToken token) {
    if (!tween) {
        return Task<>::CompletedTask();
    }
    // The cancellation kills the tween and, through the same token, ends the wait.
    KillOnCancel(tween, token);
    // IsComplete is tested as well because a tween with auto-kill off stays active after
    // completing and would otherwise hold the wait open.
    return Tasks::WaitUntil([tween] { return !tween->IsActive() || tween->IsComplete(); },
                            Tasks::PlayerLoopTiming::Update, std::move(token));
}

void TweenTasks::KillOnCancel(const std::shared_ptr<Tween>& tween, const CancellationToken& token) {
    if (!tween || !tween->IsActive()) {
        return;
    }
    // Held weakly, so a long-lived token does not keep a finished tween in memory.
    std::weak_ptr<Tween> weak = tween;
    auto registration = std::make_shared<CancellationTokenRegistration>(token.Register([weak] {
        if (auto alive = weak.lock()) {
            alive->Kill(false);
        }
    }));
    tween->KeepUntilKilled(std::move(registration));
}

}  // namespace Engine::Tweening
