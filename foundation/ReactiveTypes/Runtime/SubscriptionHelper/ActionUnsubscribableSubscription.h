#pragma once

#include <functional>

#include "foundation/ReactiveTypes/Runtime/SubscriptionHelper/Subscription.h"

namespace KalvoraGames::ReactiveTypes {

// A subscription whose undo step is an action. The action runs on the first Dispose only:
// a repeated Dispose must not detach an equal handler that another subscription attached.
class ActionUnsubscribableSubscription final : public Subscription {
public:
    explicit ActionUnsubscribableSubscription(std::function<void()> unsubscribeAction);

    bool IsDisposed() const { return _disposed; }

protected:
    void OnDispose() override;

private:
    std::function<void()> _unsubscribeAction;
    bool _disposed = false;
};

}  // namespace KalvoraGames::ReactiveTypes
