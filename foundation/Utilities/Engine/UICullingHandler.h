#pragma once

#include "engine/Core/Ref.h"
#include "engine/DI/IDisposable.h"
#include "engine/Events/Event.h"
#include "engine/Events/Subscription.h"

namespace Engine {
class RectTransform;
class SceneObject;
class UICulling;
}  // namespace Engine

namespace KalvoraGames::Zelvane::Utilities {

// Tells whether a UI rectangle lies inside a scroll viewport and raises events when that
// changes. It creates and owns a proxy scene object "UICullingHandler_proxy" carrying the
// engine's UI culling component, which it forwards. Nothing is raised after Dispose.
class UICullingHandler final : public ::Engine::IDisposable {
public:
    UICullingHandler(::Engine::RectTransform* body, ::Engine::RectTransform* viewport);
    ~UICullingHandler() override;
    UICullingHandler(const UICullingHandler&) = delete;
    UICullingHandler& operator=(const UICullingHandler&) = delete;

    ::Engine::EventHandle<bool>& OnVisibleChanged() { return _onVisibleChanged; }
    ::Engine::EventHandle<>& OnBecameVisible() { return _onBecameVisible; }
    ::Engine::EventHandle<>& OnBecameInvisible() { return _onBecameInvisible; }

    // The culling component's visibility; false once it is gone.
    bool IsVisible() const;

    // Stops listening to and destroys the culling component if it still exists, drops every
    // subscriber and destroys the proxy. A second call does nothing.
    void Dispose() override;

private:
    ::Engine::Ref<::Engine::SceneObject> _proxy;
    ::Engine::Ref<::Engine::UICulling> _culling;
    ::Engine::Subscription _visibleChanged;
    ::Engine::Subscription _becameVisible;
    ::Engine::Subscription _becameInvisible;
    ::Engine::Event<bool> _onVisibleChanged;
    ::Engine::Event<> _onBecameVisible;
    ::Engine::Event<> _onBecameInvisible;
    bool _disposed = false;
};

}  // namespace KalvoraGames::Zelvane::Utilities
