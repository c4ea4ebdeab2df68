#pragma once

#include <functional>
#include <memory>

#include "game/Scripts/GlobalEvents/CustomDisposableAction.h"
#include "game/Scripts/GlobalEvents/GlobalEventHandlers.h"

namespace KalvoraGames::Zelvane {

// A game event without arguments. Subscribing twice calls the handler twice; disposing a
// handle removes exactly its own subscription.
class GlobalEventVoid {
public:
    virtual ~GlobalEventVoid() = default;

    virtual std::shared_ptr<CustomDisposableAction> Subscribe(std::function<void()> handler) {
        return _onEmit.Subscribe(std::move(handler));
    }
    // Synchronous: returns after every listener has run.
    virtual void Emit() { _onEmit.Emit(); }

private:
    GlobalEventHandlers<> _onEmit;
};

}  // namespace KalvoraGames::Zelvane
