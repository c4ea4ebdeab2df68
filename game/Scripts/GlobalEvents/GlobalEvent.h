#pragma once

#include <functional>
#include <memory>

#include "game/Scripts/GlobalEvents/CustomDisposableAction.h"
#include "game/Scripts/GlobalEvents/GlobalEventHandlers.h"

namespace KalvoraGames::Zelvane {

// A game event carrying one value. Subscribing twice calls the handler twice; disposing a
// handle removes exactly its own subscription.
template <class T>
class GlobalEvent {
public:
    virtual ~GlobalEvent() = default;

    virtual std::shared_ptr<CustomDisposableAction> Subscribe(std::function<void(T)> handler) {
        return _onEmit.Subscribe(std::move(handler));
    }
    // Synchronous: returns after every listener has run.
    virtual void Emit(T value) { _onEmit.Emit(value); }

private:
    GlobalEventHandlers<T> _onEmit;
};

}  // namespace KalvoraGames::Zelvane
