/*
 * Turns an event of a reactive property, dictionary or list into a disposable attachment. The
 * public methods pick one event from the source and hand it to Attach, which adds the handler and
 * wraps the matching removal in a subscription. No state is kept here: the handler list belongs to
 * the event, and the undo step belongs to the returned subscription. Dropping that subscription
 * without calling Dispose leaves the handler attached, because its destructor detaches nothing.
 */
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "foundation/ReactiveTypes/Runtime/SubscriptionHelper/ActionUnsubscribableSubscription.h"
#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"
#include "foundation/ReactiveTypes/Runtime/Types/IReactiveDictionaryReadOnly.h"
#include "foundation/ReactiveTypes/Runtime/Types/IReactiveListReadOnly.h"
#include "foundation/ReactiveTypes/Runtime/Types/IReactivePropertyReadonly.h"

namespace KalvoraGames::ReactiveTypes {

// Subscribe operations for the reactive types: each attaches the handler at once and returns
// the subscription that detaches it. Only SubscribeOnValueChanged can call its handler at
// once. A subscription may outlive its source; disposing it then does nothing.
class ReactiveTypesExtension {
public:
    ReactiveTypesExtension() = delete;

    // The type_identity_t wrapper keeps the handler out of template deduction, so T comes from the
    // property alone and a lambda can convert to Action.
    template <class T>
    using Handler = std::type_identity_t<Action<const T&>>;

    // With invoke true (and a handler), calls the handler once with the current value after
    // attaching it. If that call throws, the handler is detached again and the exception
    // passes to the caller, so nothing stays attached without a subscription to undo it.
    template <class T>
    static std::shared_ptr<IDisposable> SubscribeOnValueChanged(IReactivePropertyReadonly<T>& property,
                                                                Handler<T> action, bool invoke) {
        // An empty action still gives a usable subscription, so callers need no null check before
        // Dispose.
        auto subscription = Attach(property.OnValueChanged(), action);
        // Calling an empty Action would dereference a null function pointer, hence the second
        // test.
        if (invoke && action) {
            try {
                action(property.Value());
            } catch (...) {
                // Letting the pointer go out of scope would not detach the handler, so Dispose has
                // to be explicit.
                subscription->Dispose();
                throw;
            }
        }
        return subscription;
    }

    // A change from 3 to 5 reaches the handler as action(3, 5).
    template <class T>
    static std::shared_ptr<IDisposable> SubscribeOnValueChangedExtended(
        IReactivePropertyReadonly<T>& property, std::type_identity_t<Action<const T&, const T&>> action) {
        return Attach(property.OnValueChangedExtended(), action);
    }

    // H and E are deduced too, so dictionaries with their own hash or key equality work without
    // naming them.
    template <class K, class V, class H, class E>
    static std::shared_ptr<IDisposable> SubscribeOnAddItem(
        IReactiveDictionaryReadOnly<K, V, H, E>& dictionary,
        std::type_identity_t<Action<const typename IReactiveDictionaryReadOnly<K, V, H, E>::PairArgs&>>
            action) {
        return Attach(dictionary.OnAddItem(), action);
    }
    // Code that mirrors a ReactiveDictionary needs this as well as SubscribeOnRemoveItem, since
    // Clear raises no removal per item.
    template <class K, class V, class H, class E>
    static std::shared_ptr<IDisposable> SubscribeOnClear(
        IReactiveDictionaryReadOnly<K, V, H, E>& dictionary,
        std::type_identity_t<Action<const typename IReactiveDictionaryReadOnly<K, V, H, E>::ClearArgs&>>
            action) {
        return Attach(dictionary.OnClear(), action);
    }
    // The argument carries the new value only; ReactiveDictionary has already overwritten the old
    // one.
    template <class K, class V, class H, class E>
    static std::shared_ptr<IDisposable> SubscribeOnElementChange(
        IReactiveDictionaryReadOnly<K, V, H, E>& dictionary,
        std::type_identity_t<Action<const typename IReactiveDictionaryReadOnly<K, V, H, E>::PairArgs&>>
            action) {
        return Attach(dictionary.OnElementChange(), action);
    }
    // In ReactiveDictionary the pair has left the map before the handler runs, so read it from the
    // argument, not by looking up the key.
    template <class K, class V, class H, class E>
    static std::shared_ptr<IDisposable> SubscribeOnRemoveItem(
        IReactiveDictionaryReadOnly<K, V, H, E>& dictionary,
        std::type_identity_t<Action<const typename IReactiveDictionaryReadOnly<K, V, H, E>::PairArgs&>>
            action) {
        return Attach(dictionary.OnRemoveItem(), action);
    }

    // For lists, Key in the argument is the item's 32-bit index.
    template <class T>
    static std::shared_ptr<IDisposable> SubscribeOnAddItem(
        IReactiveListReadOnly<T>& list,
        std::type_identity_t<Action<const typename IReactiveListReadOnly<T>::PairArgs&>> action) {
        return Attach(list.OnAddItem(), action);
    }
    template <class T>
    static std::shared_ptr<IDisposable> SubscribeOnClear(
        IReactiveListReadOnly<T>& list,
        std::type_identity_t<Action<const typename IReactiveListReadOnly<T>::ClearArgs&>> action) {
        return Attach(list.OnClear(), action);
    }
    template <class T>
    static std::shared_ptr<IDisposable> SubscribeOnElementChange(
        IReactiveListReadOnly<T>& list,
        std::type_identity_t<Action<const typename IReactiveListReadOnly<T>::PairArgs&>> action) {
        return Attach(list.OnElementChange(), action);
    }
    template <class T>
    static std::shared_ptr<IDisposable> SubscribeOnRemoveItem(
        IReactiveListReadOnly<T>& list,
        std::type_identity_t<Action<const typename IReactiveListReadOnly<T>::PairArgs&>> action) {
        return Attach(list.OnRemoveItem(), action);
    }
    // Each call describes one moved item: an item going from index 2 to index 0 has OldIndex 2 and
    // NewIndex 0.
    template <class T>
    static std::shared_ptr<IDisposable> SubscribeOnSort(
        IReactiveListReadOnly<T>& list,
        std::type_identity_t<Action<const typename IReactiveListReadOnly<T>::SortArgs&>> action) {
        return Attach(list.OnSort(), action);
    }

private:
    // Args is deduced from both parameters, so the event and the action must have exactly the same
    // signature.
    template <class... Args>
    static std::shared_ptr<IDisposable> Attach(EventSource<Args...>& event, const Action<Args...>& action) {
        event.Add(action);
        // Removal is by equality, latest first: with handlers A, B, A, disposing the subscription
        // of the first A leaves A, B. The number of attachments stays right, but the order may
        // shift.
        return std::make_shared<ActionUnsubscribableSubscription>(event.Remover(action));
    }
};

}  // namespace KalvoraGames::ReactiveTypes
