#pragma once

#include <memory>

#include "engine/Motion/Tweening/Tween.h"
#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Task.h"

namespace Engine::Tweening {

// Tweens and tasks together.
class TweenTasks {
public:
    TweenTasks() = delete;

    // Finishes when the tween completes or is killed (checked in the Update phase, after
    // the tween engine's advance, so a tween completing in a frame ends the wait in that
    // frame). A cancellation kills the tween without completing it and ends the wait with
    // OperationCanceledException. A missing tween finishes at once.
    static Task<> AwaitCompletion(std::shared_ptr<Tween> tween, CancellationToken token = {});

    // Kills the tween (not completing it) when the token is cancelled; at once when it already is.
    static void KillOnCancel(const std::shared_ptr<Tween>& tween, const CancellationToken& token);
};

}  // namespace Engine::Tweening
