/*
 * Wraps an engine culling component on a proxy object of its own and republishes its three signals
 * through the handler's events. The constructor wires the component to the handler, and Dispose
 * takes this apart again, ending with the proxy. Component and proxy are held through Ref and
 * looked up at each later use, since either may have gone by then.
 */
#include "foundation/Utilities/Engine/UICullingHandler.h"

#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/UICulling.h"

namespace KalvoraGames::Zelvane::Utilities {

UICullingHandler::UICullingHandler(::Engine::RectTransform* body, ::Engine::RectTransform* viewport) {
    auto proxy = ::Engine::SceneObject::Create("UICullingHandler_proxy");
    _proxy = proxy;
    auto* culling = proxy->AddComponent<::Engine::UICulling>();
    _culling = ::Engine::Ref<::Engine::UICulling>(culling);
    culling->SetWatchedRect(body);
    culling->SetViewport(viewport);
    _visibleChanged =
        culling->OnVisibleChanged().Add([this](bool visible) { _onVisibleChanged.Invoke(visible); });
    _becameVisible = culling->OnBecameVisible().Add([this] { _onBecameVisible.Invoke(); });
    _becameInvisible = culling->OnBecameInvisible().Add([this] { _onBecameInvisible.Invoke(); });
}

UICullingHandler::~UICullingHandler() {
    // The culling component calls back into this object; it must not outlive it.
    _visibleChanged.Dispose();
    _becameVisible.Dispose();
    _becameInvisible.Dispose();
}

bool UICullingHandler::IsVisible() const {
    auto* culling = _culling.Get();
    return culling != nullptr && culling->isVisible();
}

void UICullingHandler::Dispose() {
    if (_disposed) {
        return;
    }
    // Set before the teardown starts, so a Dispose call made during it returns at once.
    _disposed = true;
    if (auto* culling = _culling.Get()) {
        _visibleChanged.Dispose();
        _becameVisible.Dispose();
        _becameInvisible.Dispose();
        ::Engine::Destroy(culling);
    }
    // Outside the null check above, so subscribers are dropped even when the component has already
    // gone.
    _onVisibleChanged.Clear();
    _onBecameVisible.Clear();
    _onBecameInvisible.Clear();
    if (auto* proxy = _proxy.Get()) {
        ::Engine::Destroy(proxy);
    }
}

}  // namespace KalvoraGames::Zelvane::Utilities
