#pragma once

#include "engine/DI/IDisposable.h"
#include "engine/Events/EventHandle.h"

namespace KalvoraGames::MVVM {

// The state a view shows; it announces its own disposal.
class IViewModel : public virtual ::Engine::IDisposable {
public:
    // Raised once, when the model is disposed.
    virtual ::Engine::EventHandle<>& OnDisposed() = 0;
    // True once disposal has begun.
    virtual bool HasDisposed() const = 0;
};

}  // namespace KalvoraGames::MVVM
