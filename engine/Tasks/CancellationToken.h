#pragma once

#include <functional>
#include <memory>

#include "engine/Tasks/CancellationTokenRegistration.h"

namespace Engine {

namespace Tasks::Detail {
class CancellationState;
}

// A view of a CancellationTokenSource: cheap to copy, compared by source.
// The default token (CancellationToken::None()) never cancels.
//
// Edge cases:
//  - Register on a token that is already cancelled runs the callback at once, inside
//    Register, and returns an empty registration.
//  - Register on the default token, or on the token of a disposed source that was never
//    cancelled, stores nothing and never calls back.
//  - A token keeps reporting IsCancellationRequested() after its source was disposed or
//    destroyed, if the cancellation happened before.
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<Tasks::Detail::CancellationState> state)
        : _state(std::move(state)) {}

    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const noexcept;
    // False for the default token and for a disposed source that was never cancelled.
    bool CanBeCanceled() const noexcept;
    // Throws OperationCanceledException (carrying this token) when cancellation was requested.
    void ThrowIfCancellationRequested() const;

    // Callbacks run in registration order, on the thread that calls Cancel (the main thread).
    [[nodiscard]] CancellationTokenRegistration Register(std::function<void()> callback) const;

    friend bool operator==(const CancellationToken& a, const CancellationToken& b) noexcept {
        return a._state == b._state;
    }

private:
    std::shared_ptr<Tasks::Detail::CancellationState> _state;
};

}  // namespace Engine
