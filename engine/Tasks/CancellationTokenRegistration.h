#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

namespace Tasks::Detail {
class CancellationState;
}

// One callback registered on a CancellationToken. Move-only; destroying or disposing it
// unregisters the callback (a callback that already ran, or a second Dispose, does nothing).
// Disposing from inside the cancellation that is running the callbacks is safe: a callback
// not yet called is then skipped.
class CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;
    CancellationTokenRegistration(std::weak_ptr<Tasks::Detail::CancellationState> state, std::uint64_t id)
        : _state(std::move(state)), _id(id) {}
    ~CancellationTokenRegistration() { Dispose(); }

    CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept
        : _state(std::move(other._state)), _id(other._id) {
        other._id = 0;
    }
    CancellationTokenRegistration& operator=(CancellationTokenRegistration&& other) noexcept {
        if (this != &other) {
            Dispose();
            _state = std::move(other._state);
            _id = other._id;
            other._id = 0;
        }
        return *this;
    }
    CancellationTokenRegistration(const CancellationTokenRegistration&) = delete;
    CancellationTokenRegistration& operator=(const CancellationTokenRegistration&) = delete;

    // Unregisters the callback if it has not run yet.
    void Dispose() noexcept;
    // True while the callback is registered and has not run.
    bool IsRegistered() const noexcept;

private:
    std::weak_ptr<Tasks::Detail::CancellationState> _state;
    std::uint64_t _id = 0;
};

}  // namespace Engine
