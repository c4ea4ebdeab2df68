#pragma once

#include <memory>

#include "engine/Tasks/CancellationToken.h"

namespace Engine {

// Signals cancellation to the tokens made from it. Move-only; destroying a source disposes it.
//
// Edge cases:
//  - Cancel runs every registered callback at once, in registration order, then forgets them;
//    a second Cancel does nothing. When callbacks throw, all of them still run and the first
//    exception is rethrown from Cancel. A wait that a callback ends resumes its task inside
//    Cancel (cancellation is prompt, not deferred to the next frame).
//  - Dispose drops the registered callbacks: the tokens no longer cancel (Cancel and
//    CancelAfter after Dispose do nothing). A source cancelled before Dispose stays cancelled,
//    so "cancel, then dispose" leaves its tokens reporting the cancellation.
//  - CancelAfter(seconds) cancels at the first Update phase at which that much real time
//    (Time::realtimeSinceStartup) has passed; a later CancelAfter replaces the earlier one;
//    CancelAfter(0) or less cancels at once. It lives on TaskScheduler::Main(), so a world
//    reset (TaskScheduler::Clear) drops the timer.
//  - A linked source cancels when any of its parents cancels (at once if one already has);
//    cancelling or disposing it leaves the parents untouched.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    ~CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&& other) noexcept = default;
    CancellationTokenSource& operator=(CancellationTokenSource&& other) noexcept;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

    static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& a,
                                                           const CancellationToken& b);

    CancellationToken Token() const;
    bool IsCancellationRequested() const noexcept;
    void Cancel();
    void CancelAfter(float seconds);
    void Dispose() noexcept;

private:
    std::shared_ptr<Tasks::Detail::CancellationState> _state;
};

}  // namespace Engine
