#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/Events/SubscriptionTarget.h"

namespace Engine {

class ScopedSubscription;

// The handle of one handler added to an Event. Move-only.
//
// Like `+=` in the languages this mirrors, the handler stays attached until it is removed:
// destroying a Subscription does NOT remove it. Dispose() removes exactly the entry that
// Add made, once; a second Dispose, or a Dispose after that entry was removed by other means
// (Remove, Clear) or after the event is gone, does nothing. For removal at scope end, use
// ScopedSubscription (`auto sub = event.Add(f).Scoped();`).
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<Detail::SubscriptionTarget> target, std::uint64_t id)
        : _target(std::move(target)), _id(id) {}
    Subscription(Subscription&& other) noexcept : _target(std::move(other._target)), _id(other._id) {
        other._id = 0;
    }
    Subscription& operator=(Subscription&& other) noexcept {
        _target = std::move(other._target);
        _id = other._id;
        other._id = 0;
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() = default;

    void Dispose() {
        std::uint64_t id = std::exchange(_id, 0);
        if (id == 0) {
            return;
        }
        if (auto target = _target.lock()) {
            target->RemoveEntry(id);
        }
        _target.reset();
    }

    // False once disposed (or for an empty handle); does not tell whether Remove or Clear
    // already took the entry out.
    bool IsActive() const noexcept { return _id != 0; }

    // Turns this handle into one that removes the handler when it is destroyed.
    ScopedSubscription Scoped() &&;

private:
    std::weak_ptr<Detail::SubscriptionTarget> _target;
    std::uint64_t _id = 0;
};

}  // namespace Engine

// Scoped() is defined there.
#include "engine/Events/ScopedSubscription.h"
