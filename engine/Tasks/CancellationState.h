#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/CancellationTokenRegistration.h"

namespace Engine::Tasks::Detail {

// The state shared by a CancellationTokenSource and its tokens. Main thread only.
class CancellationState : public std::enable_shared_from_this<CancellationState> {
public:
    CancellationState() = default;
    ~CancellationState();
    CancellationState(const CancellationState&) = delete;
    CancellationState& operator=(const CancellationState&) = delete;

    bool IsCancellationRequested() const noexcept { return _canceled; }
    bool CanBeCanceled() const noexcept { return _canceled || !_disposed; }
    bool IsDisposed() const noexcept { return _disposed; }

    // Returns the registration id, or 0 when the callback ran at once or will never run.
    std::uint64_t Register(std::function<void()> callback);
    void Unregister(std::uint64_t id) noexcept;
    bool IsRegistered(std::uint64_t id) const noexcept { return _callbacks.count(id) != 0; }

    void Cancel();
    void CancelAfter(float seconds);
    void Dispose() noexcept;
    // Cancels this state when the token cancels (a linked source).
    void LinkTo(const CancellationToken& parent);

private:
    void StopTimer() noexcept;

    bool _canceled = false;
    bool _disposed = false;
    std::uint64_t _nextId = 1;
    std::map<std::uint64_t, std::function<void()>> _callbacks;
    std::vector<CancellationTokenRegistration> _links;
    std::uint64_t _timerTicker = 0;
};

}  // namespace Engine::Tasks::Detail
