/*
 * Reads and drives an operation through the state that all copies of a handle share. Status, and
 * the getters built on it, first call Poll, which lets the owning store finish a due operation. A
 * null store pointer means no store will advance the operation any more.
 */
#include "engine/Assets/AsyncOperationHandle.h"

#include <algorithm>

#include "engine/Assets/KeyedAssetStore.h"
#include "engine/Core/Console.h"
#include "engine/Loop/Time.h"

namespace Engine {
namespace {
const std::string kNoKey;
}

void AsyncOperationHandle::Poll() const {
    if (_state && _state->status == AsyncOperationStatus::InProgress && _state->store != nullptr) {
        // Advance may run the load and its completion handlers inside this call, so even reading
        // the status can have side effects.
        _state->store->Advance(_state, false);
    }
}

AsyncOperationStatus AsyncOperationHandle::Status() const {
    if (!IsValid()) {
        return AsyncOperationStatus::Failed;
    }
    Poll();
    return _state->status;
}

float AsyncOperationHandle::PercentComplete() const {
    if (Status() != AsyncOperationStatus::InProgress) {
        return 1.0f;
    }
    if (_state->frames <= 0) {
        return 0.0f;
    }
    // With startFrame 10 and 4 frames, frame 11 gives 0.25; a frame count that was reset below the
    // start is clamped to 0.
    int elapsed = std::max(0, Time::frameCount() - _state->startFrame);
    return std::min(1.0f, static_cast<float>(elapsed) / static_cast<float>(_state->frames));
}

std::shared_ptr<Object> AsyncOperationHandle::Result() const {
    if (Status() != AsyncOperationStatus::Succeeded) {
        return nullptr;
    }
    return _state->result;
}

std::exception_ptr AsyncOperationHandle::OperationException() const {
    // Only a missing state is tested, so a released operation still reports its error.
    if (!_state) {
        return nullptr;
    }
    Poll();
    return _state->error;
}

const std::string& AsyncOperationHandle::Key() const {
    return _state ? _state->key : kNoKey;
}

void AsyncOperationHandle::WaitForCompletion() const {
    if (_state && _state->status == AsyncOperationStatus::InProgress && _state->store != nullptr) {
        _state->store->Advance(_state, true);
    }
}

void AsyncOperationHandle::AddCompletedHandler(
    std::function<void(const AsyncOperationHandle&)> handler) const {
    if (!_state || !handler) {
        return;
    }
    // Polling first means a due operation ends here and the handler runs at once instead of being
    // queued.
    Poll();
    if (_state->status == AsyncOperationStatus::InProgress) {
        _state->completed.push_back(std::move(handler));
        return;
    }
    try {
        handler(*this);
    } catch (const std::exception& error) {
        Console::Exception(error);
    }
}

}  // namespace Engine
