#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "engine/Events/Delegate.h"
#include "engine/Events/Event.h"

namespace Engine {

// The event of a UI control (a button's click, an input field's end of editing), with
// listeners added and removed by the code that uses the control.
//  - AddListener appends (duplicates allowed). A lambda becomes a listener equal only to
//    itself: to remove it later, make the Listener once and keep it.
//  - RemoveListener takes out every listener equal to the given one (see Delegate).
//    It takes a Listener only, so removing with a fresh lambda, which could never match,
//    does not compile.
//  - Invoke calls the listeners attached when it began, in order. It touches nothing of
//    the event once the first listener runs, so a listener may destroy the control.
template <typename... Args>
class UIEvent {
public:
    using Listener = Action<Args...>;

    void AddListener(Listener listener) { _event.Add(std::move(listener)); }
    void RemoveListener(const Listener& listener) {
        while (_event.Remove(listener)) {
        }
    }
    template <class F>
    requires(!std::same_as<F, Listener>) void RemoveListener(const F&) = delete;
    void RemoveAllListeners() { _event.Clear(); }

    void Invoke(Args... args) const { _event.Invoke(args...); }

    std::size_t listenerCount() const noexcept { return _event.Count(); }

private:
    Event<Args...> _event;
};

}  // namespace Engine
