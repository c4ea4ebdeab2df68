/*
 * Forwards token queries to the shared cancellation state and implements the registration handle.
 * A token shares ownership of the state, while a registration holds it weakly with an id, so a
 * leftover registration does not prolong its life. A token without a state answers false and
 * registers nothing.
 */
#include "engine/Tasks/CancellationToken.h"

#include <utility>
#include "engine/Tasks/CancellationState.h"

#include "engine/Tasks/OperationCanceledException.h"

namespace Engine {

bool CancellationToken::IsCancellationRequested() const noexcept {
    return _state && _state->IsCancellationRequested();
}

bool CancellationToken::CanBeCanceled() const noexcept {
    return _state && _state->CanBeCanceled();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceledException(*this);
    }
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state) {
        return {};
    }
    std::uint64_t id = _state->Register(std::move(callback));
    if (id == 0) {
        return {};
    }
    return CancellationTokenRegistration(_state, id);
}

void CancellationTokenRegistration::Dispose() noexcept {
    // Taking the id first makes a repeated Dispose do nothing.
    std::uint64_t id = std::exchange(_id, 0);
    if (id == 0) {
        return;
    }
    // If the state is gone, its callbacks went with it.
    if (auto state = _state.lock()) {
        state->Unregister(id);
    }
    _state.reset();
}

bool CancellationTokenRegistration::IsRegistered() const noexcept {
    auto state = _state.lock();
    return _id != 0 && state && state->IsRegistered(_id);
}

}  // namespace Engine
