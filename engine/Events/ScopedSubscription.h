/*
 * Owns one Subscription and disposes it on destruction; moving from it or calling Release leaves
 * it empty, so its own destructor then removes nothing.
 */
#pragma once

#include <utility>

#include "engine/Events/Subscription.h"

namespace Engine {

// A Subscription that removes its handler when destroyed (or reassigned). Move-only.
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    explicit ScopedSubscription(Subscription subscription) : _subscription(std::move(subscription)) {}
    ScopedSubscription(ScopedSubscription&&) noexcept = default;
    ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
        // Subscription's move assignment drops the old target without removing its entry, so the
        // current handler has to be removed first. On self-assignment that would detach the very
        // handler being kept.
        if (this != &other) {
            _subscription.Dispose();
            _subscription = std::move(other._subscription);
        }
        return *this;
    }
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;
    ~ScopedSubscription() { _subscription.Dispose(); }

    void Dispose() { _subscription.Dispose(); }
    bool IsActive() const noexcept { return _subscription.IsActive(); }
    // Gives the handle back without removing the handler.
    Subscription Release() { return std::move(_subscription); }

private:
    Subscription _subscription;
};

// Defined here because returning ScopedSubscription by value needs the complete type.
inline ScopedSubscription Subscription::Scoped() && {
    return ScopedSubscription(std::move(*this));
}

}  // namespace Engine
