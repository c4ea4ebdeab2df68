/*
 * Runs a stored undo action at most once and supplies the Subscription factory that wraps such an
 * action.
 */
#include "foundation/ReactiveTypes/Runtime/SubscriptionHelper/ActionUnsubscribableSubscription.h"

#include <utility>

#include "engine/Core/Exception.h"

namespace KalvoraGames::ReactiveTypes {

ActionUnsubscribableSubscription::ActionUnsubscribableSubscription(std::function<void()> unsubscribeAction)
    : _unsubscribeAction(std::move(unsubscribeAction)) {
    // Tests the member, because the parameter has already been moved from.
    if (!_unsubscribeAction) {
        throw Engine::ArgumentException(
            "A subscription needs an unsubscribe action. (Parameter 'unsubscribeAction')");
    }
}

void ActionUnsubscribableSubscription::OnDispose() {
    if (_disposed) {
        return;
    }
    // Marked first: an undo step that fails is not retried by a later Dispose.
    _disposed = true;
    // Held in a local, so whatever the action captured is released when this call ends, even if
    // the subscription object lives on.
    auto action = std::move(_unsubscribeAction);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    _unsubscribeAction = nullptr;
    action();
}

std::shared_ptr<Subscription> Subscription::Create(std::function<void()> unsubscribeAction) {
    return std::make_shared<ActionUnsubscribableSubscription>(std::move(unsubscribeAction));
}

}  // namespace KalvoraGames::ReactiveTypes
