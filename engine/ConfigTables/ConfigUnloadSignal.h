#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// The unload notification of a table or field object: callbacks run once, in adding
// order, when the store unloads the database the object belongs to.
class ConfigUnloadSignal {
public:
    using Callback = std::function<void()>;

    // Returns a handle for Remove.
    std::uint64_t Add(Callback callback) {
        _callbacks.emplace_back(++_lastHandle, std::move(callback));
        return _lastHandle;
    }
    void Remove(std::uint64_t handle) {
        std::erase_if(_callbacks, [handle](const auto& entry) { return entry.first == handle; });
    }
    // Runs the callbacks as they stood when the raise began and forgets them.
    void Raise() {
        auto callbacks = std::exchange(_callbacks, {});
        for (auto& [handle, callback] : callbacks) {
            if (callback) {
                callback();
            }
        }
    }

private:
    std::vector<std::pair<std::uint64_t, Callback>> _callbacks;
    std::uint64_t _lastHandle = 0;
};

}  // namespace Engine
