#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/Assets/AssetOperationState.h"
#include "engine/Assets/AsyncOperationStatus.h"

namespace Engine {

// A handle to an operation of the keyed asset store: cheap to copy, all copies see the
// same operation. The operation runs over frames; read its status and progress once per
// frame (there is nothing to wait on but the frame), or add a completion handler.
//
// A default handle is invalid; so is a handle whose operation was released
// (KeyedAssetStore::Release). An invalid handle reads as Failed with no result.
class AsyncOperationHandle {
public:
    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(std::shared_ptr<AssetOperationState> state) : _state(std::move(state)) {}

    bool IsValid() const noexcept { return _state && !_state->released; }
    AsyncOperationStatus Status() const;
    bool IsDone() const { return Status() != AsyncOperationStatus::InProgress; }
    // 0 at the start, 1 once done (whatever the outcome).
    float PercentComplete() const;
    // The loaded asset of a succeeded load; null otherwise (and for downloads).
    std::shared_ptr<Object> Result() const;
    template <class T>
    std::shared_ptr<T> ResultAs() const {
        return std::dynamic_pointer_cast<T>(Result());
    }
    // Why a failed operation failed; null otherwise.
    std::exception_ptr OperationException() const;
    // The key (or label) the operation was started for.
    const std::string& Key() const;

    // Ends the operation now, in this frame, doing its work at once.
    void WaitForCompletion() const;
    // Called once when the operation ends, with this handle; at once when it has ended.
    // A handler that throws is logged through the console.
    void AddCompletedHandler(std::function<void(const AsyncOperationHandle&)> handler) const;

    const std::shared_ptr<AssetOperationState>& state() const noexcept { return _state; }

    friend bool operator==(const AsyncOperationHandle& a, const AsyncOperationHandle& b) noexcept {
        return a._state == b._state;
    }

private:
    // Lets a store that is due finish the operation before it is read.
    void Poll() const;

    std::shared_ptr<AssetOperationState> _state;
};

}  // namespace Engine
