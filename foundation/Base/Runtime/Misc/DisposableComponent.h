#pragma once

#include "engine/DI/IDisposable.h"
#include "engine/Scene/Component.h"

namespace KalvoraGames::Base {

// A scene component whose disposal destroys it: the whole scene object that holds it when
// IsOwnerOfSceneObject (the default), else only the component. Disposal happens once;
// HasDisposed is also set when the engine destroys the component for any other reason.
class DisposableComponent : public Engine::Component, public virtual Engine::IDisposable {
public:
    // Authored in the scene.
    bool IsOwnerOfSceneObject = true;

    bool HasDisposed() const noexcept { return _hasDisposed; }

    // Asks the engine to destroy the object or the component (at the end of the frame).
    void Dispose() final;

    void Visit(Engine::FieldVisitor& visitor) override;

protected:
    // The engine destroys the component: a later Dispose does nothing. Overrides call this.
    void OnDestroy() override;

private:
    bool _hasDisposed = false;
};

}  // namespace KalvoraGames::Base
