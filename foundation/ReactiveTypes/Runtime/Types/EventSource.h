#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/ReactiveTypes/Runtime/Types/Action.h"

namespace KalvoraGames::ReactiveTypes {

// The attaching side of an event of the reactive types: an ordered list of handlers.
// Attaching appends (duplicates allowed); detaching removes the most recently attached
// equal handler and does nothing when there is none; the empty handler is ignored.
// The list is immutable once published: attaching and detaching build a new list from the
// current one and swap it in with a compare-and-swap, retried when the list changed
// meanwhile, so a raise walks the list as it stood when the raise began.
template <class... Args>
class EventSource {
public:
    using Handler = Action<Args...>;
    using HandlerList = std::vector<Handler>;

    EventSource() : _core(std::make_shared<Core>()) {}
    EventSource(const EventSource&) = delete;
    EventSource& operator=(const EventSource&) = delete;

    void Add(const Handler& handler) { _core->Add(handler); }
    void Remove(const Handler& handler) { _core->Remove(handler); }

    // An action that detaches handler from this event; it does nothing once the event is gone,
    // so a subscription may outlive its source.
    std::function<void()> Remover(const Handler& handler) {
        return [core = std::weak_ptr<Core>(_core), handler] {
            if (auto alive = core.lock()) {
                alive->Remove(handler);
            }
        };
    }

    EventSource& operator+=(const Handler& handler) {
        Add(handler);
        return *this;
    }
    EventSource& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }

    bool HasHandlers() const { return !_core->handlers.load()->empty(); }
    std::size_t HandlerCount() const { return _core->handlers.load()->size(); }

protected:
    ~EventSource() = default;

    std::shared_ptr<const HandlerList> Snapshot() const { return _core->handlers.load(); }

    void RemoveAll() { _core->handlers.store(std::make_shared<const HandlerList>()); }

private:
    struct Core {
        std::atomic<std::shared_ptr<const HandlerList>> handlers{std::make_shared<const HandlerList>()};

        void Add(const Handler& handler) {
            if (!handler) {
                return;
            }
            auto current = handlers.load();
            for (;;) {
                auto next = std::make_shared<HandlerList>(*current);
                next->push_back(handler);
                if (handlers.compare_exchange_weak(current,
                                                   std::shared_ptr<const HandlerList>(std::move(next)))) {
                    return;
                }
            }
        }

        void Remove(const Handler& handler) {
            if (!handler) {
                return;
            }
            auto current = handlers.load();
            for (;;) {
                auto found = FindLast(*current, handler);
                if (found < 0) {
                    return;
                }
                auto next = std::make_shared<HandlerList>(*current);
                next->erase(next->begin() + found);
                if (handlers.compare_exchange_weak(current,
                                                   std::shared_ptr<const HandlerList>(std::move(next)))) {
                    return;
                }
            }
        }

        static std::ptrdiff_t FindLast(const HandlerList& list, const Handler& handler) {
            for (auto i = static_cast<std::ptrdiff_t>(list.size()) - 1; i >= 0; --i) {
                if (list[static_cast<std::size_t>(i)] == handler) {
                    return i;
                }
            }
            return -1;
        }
    };

    std::shared_ptr<Core> _core;
};

}  // namespace KalvoraGames::ReactiveTypes
