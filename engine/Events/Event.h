#pragma once

#include <memory>
#include <utility>

#include "engine/Events/Delegate.h"
#include "engine/Events/EventHandle.h"
#include "engine/Events/Subscription.h"

namespace Engine {

// A list of handlers raised together.
//  - Add appends (duplicates allowed) and returns a Subscription; the handler stays until
//    removed (Subscription::Dispose, Remove or Clear). ScopedSubscription removes at scope end.
//  - Remove takes out the most recently added equal handler (see Delegate for equality).
//  - A raise calls the handlers attached when it began, in attachment order; handlers
//    attached or detached during a raise take effect from the next raise (a handler removed
//    during a raise is still called by that raise).
//  - A handler that throws ends the raise; the exception reaches the raiser.
//  - Raising allocates nothing when no handler list change is under way.
//
// Idiom: a class shows the adding side and keeps the raising side private.
//
//   class LapCounter {
//   public:
//       Engine::EventHandle<int>& OnLapFinished() { return _onLapFinished; }
//   private:
//       void FinishLap() { _onLapFinished.Invoke(++_laps); }
//       Engine::Event<int> _onLapFinished;
//       int _laps = 0;
//   };
//
//   auto sub = counter.OnLapFinished().Add([](int lap) { ... });
//   sub.Dispose();
//
// Moving an Event keeps its handlers and subscriptions. Main thread only.
template <typename... Args>
class Event : public EventHandle<Args...> {
public:
    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    ~Event() = default;

    void Invoke(Args... args) const {
        if (!this->_core) {
            return;
        }
        // Keep the list as it stands now; changes made by the handlers build a new one.
        std::shared_ptr<const typename EventHandle<Args...>::List> snapshot = this->_core->list;
        for (const auto& entry : *snapshot) {
            entry.handler(args...);
        }
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

    // Removes every handler; their Subscriptions then do nothing.
    void Clear() {
        if (this->_core) {
            this->_core->Mutable().clear();
        }
    }
};

}  // namespace Engine
