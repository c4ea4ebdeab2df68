#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"

namespace KalvoraGames::ReactiveTypes {

// One attachment of a handler to an event, as a disposable: disposing it undoes the
// attachment. Create wraps an undo action, or attaches a handler to an engine UI event
// (anything with AddListener/RemoveListener, such as a button's click event).
class Subscription : public virtual IDisposable {
public:
    Subscription() = default;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() override = default;

    void Dispose() final { OnDispose(); }

    static std::shared_ptr<Subscription> Create(std::function<void()> unsubscribeAction);

    // Adds handler to the event now; Dispose removes it. The event must outlive the subscription.
    template <class EventObject, class Handler>
    requires requires(EventObject& e, const Handler& h) {
        e.AddListener(h);
        e.RemoveListener(h);
    }
    static std::shared_ptr<Subscription> Create(EventObject& eventObject, Handler handler) {
        eventObject.AddListener(handler);
        return Create([&eventObject, handler = std::move(handler)] { eventObject.RemoveListener(handler); });
    }

protected:
    virtual void OnDispose() = 0;
};

}  // namespace KalvoraGames::ReactiveTypes
