#pragma once

#include "foundation/ReactiveTypes/Runtime/Types/EventSource.h"

namespace KalvoraGames::ReactiveTypes {

// An event with its raising side; owners keep it private and expose the EventSource.
template <class... Args>
class ReactiveEvent final : public EventSource<Args...> {
public:
    // Calls the handlers attached when the raise began, in attachment order. A handler
    // that throws ends the raise and the exception reaches the caller.
    void Invoke(Args... args) const {
        auto handlers = this->Snapshot();
        for (const auto& handler : *handlers) {
            handler(args...);
        }
    }

    void Clear() { this->RemoveAll(); }
};

}  // namespace KalvoraGames::ReactiveTypes
