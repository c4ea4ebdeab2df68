#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace KalvoraGames::Base {

class Log;

// A multicast callback of the logging facade. Adding and removing swap in a new listener
// list with a compare-and-exchange loop, so concurrent subscriptions are not lost; a raise
// calls the listeners as they stood when it began. Only Log raises it.
template <typename... Args>
class LogHook {
public:
    using Handler = std::function<void(Args...)>;

    LogHook() : _listeners(std::make_shared<const List>()) {}
    LogHook(const LogHook&) = delete;
    LogHook& operator=(const LogHook&) = delete;

    // Returns the handle that Remove takes.
    std::uint64_t Add(Handler handler) {
        std::uint64_t handle = _nextHandle.fetch_add(1);
        Update([&](List& list) { list.push_back(Entry{handle, handler}); });
        return handle;
    }

    // Removing an unknown handle does nothing.
    void Remove(std::uint64_t handle) {
        Update([&](List& list) { std::erase_if(list, [&](const Entry& e) { return e.handle == handle; }); });
    }

    bool HasListeners() const { return !_listeners.load()->empty(); }

private:
    friend class Log;

    struct Entry {
        std::uint64_t handle;
        Handler handler;
    };
    using List = std::vector<Entry>;

    template <typename Change>
    void Update(Change change) {
        std::shared_ptr<const List> current = _listeners.load();
        while (true) {
            auto next = std::make_shared<List>(*current);
            change(*next);
            std::shared_ptr<const List> replacement = std::move(next);
            if (_listeners.compare_exchange_weak(current, replacement)) {
                return;
            }
        }
    }

    // A failing listener is not caught: its error reaches the code that logged.
    void Raise(Args... args) const {
        std::shared_ptr<const List> snapshot = _listeners.load();
        for (const Entry& entry : *snapshot) {
            entry.handler(args...);
        }
    }

    std::atomic<std::shared_ptr<const List>> _listeners;
    std::atomic<std::uint64_t> _nextHandle{1};
};

}  // namespace KalvoraGames::Base
