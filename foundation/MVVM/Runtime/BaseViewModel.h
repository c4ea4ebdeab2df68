#pragma once

#include "engine/Events/Event.h"
#include "foundation/MVVM/Runtime/IViewModel.h"

namespace KalvoraGames::MVVM {

// The base of every view model. Dispose runs once: HasDisposed becomes true, then OnDispose
// (where a derived model releases its own subscriptions), then OnDisposed is raised.
class BaseViewModel : public virtual IViewModel {
public:
    BaseViewModel() = default;
    BaseViewModel(const BaseViewModel&) = delete;
    BaseViewModel& operator=(const BaseViewModel&) = delete;
    ~BaseViewModel() override = default;

    ::Engine::EventHandle<>& OnDisposed() final { return _onDisposed; }
    bool HasDisposed() const final { return _hasDisposed; }
    void Dispose() final;

protected:
    virtual void OnDispose() {}

private:
    ::Engine::Event<> _onDisposed;
    bool _hasDisposed = false;
};

}  // namespace KalvoraGames::MVVM
