#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "game/Scripts/GlobalEvents/CustomDisposableAction.h"

namespace KalvoraGames::Zelvane {

// The listener list behind GlobalEvent and GlobalEventVoid. An emission calls the
// listeners as they stood when it began, in subscription order; changes made by a
// listener take effect from the next emission. A failing listener ends the emission and
// its error reaches the emitter. A handle outliving its event undoes nothing.
template <class... Args>
class GlobalEventHandlers {
public:
    using Handler = std::function<void(Args...)>;

    std::shared_ptr<CustomDisposableAction> Subscribe(Handler handler) {
        const std::uint64_t entry = ++_state->lastEntry;
        _state->handlers.emplace_back(entry, std::make_shared<Handler>(std::move(handler)));
        std::weak_ptr<State> state = _state;
        return std::make_shared<CustomDisposableAction>([state, entry] {
            if (auto alive = state.lock()) {
                std::erase_if(alive->handlers, [entry](const auto& item) { return item.first == entry; });
            }
        });
    }

    void Emit(Args... args) const {
        if (_state->handlers.empty()) {
            return;
        }
        const auto snapshot = _state->handlers;
        for (const auto& [entry, handler] : snapshot) {
            if (*handler) {
                (*handler)(args...);
            }
        }
    }

    std::size_t Count() const { return _state->handlers.size(); }

private:
    struct State {
        std::vector<std::pair<std::uint64_t, std::shared_ptr<Handler>>> handlers;
        std::uint64_t lastEntry = 0;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace KalvoraGames::Zelvane
