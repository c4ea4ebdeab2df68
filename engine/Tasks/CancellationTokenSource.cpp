/*
 * Owns the cancellation state that tokens share and passes requests on to it. Moving from a source
 * leaves its pointer null, so Cancel, CancelAfter and Dispose check it first, and Token then gives
 * a token that cannot cancel.
 */
#include "engine/Tasks/CancellationTokenSource.h"

#include "engine/Tasks/CancellationState.h"

namespace Engine {

CancellationTokenSource::CancellationTokenSource()
    : _state(std::make_shared<Tasks::Detail::CancellationState>()) {}

CancellationTokenSource::~CancellationTokenSource() {
    Dispose();
}

CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept {
    if (this != &other) {
        // Assigning over a source ends it as destruction would, dropping its callbacks and timer.
        Dispose();
        _state = std::move(other._state);
    }
    return *this;
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const CancellationToken& a,
                                                                         const CancellationToken& b) {
    CancellationTokenSource linked;
    // The new state keeps the registrations, so disposing it detaches it from the parents. If a is
    // already cancelled, linked is cancelled before b is looked at.
    linked._state->LinkTo(a);
    linked._state->LinkTo(b);
    return linked;
}

CancellationToken CancellationTokenSource::Token() const {
    return CancellationToken(_state);
}

bool CancellationTokenSource::IsCancellationRequested() const noexcept {
    return _state && _state->IsCancellationRequested();
}

void CancellationTokenSource::Cancel() {
    if (_state) {
        // Callbacks may destroy this source; the state keeps itself alive meanwhile.
        std::shared_ptr<Tasks::Detail::CancellationState> state = _state;
        state->Cancel();
    }
}

void CancellationTokenSource::CancelAfter(float seconds) {
    if (_state) {
        // A delay of zero or less runs callbacks inside this call, and one may destroy this
        // source.
        std::shared_ptr<Tasks::Detail::CancellationState> state = _state;
        state->CancelAfter(seconds);
    }
}

void CancellationTokenSource::Dispose() noexcept {
    if (_state) {
        _state->Dispose();
    }
}

}  // namespace Engine
