/*
 * Creates view behaviours with a container it does not own, and refuses access once the container
 * or the factory itself has been disposed.
 */
#include "game/Scripts/MVVM/Factory/ViewBehaviourFactory.h"

namespace KalvoraGames::Zelvane {

// weak_from_this gives an empty handle for a container not held by a shared_ptr, so
// _containerShared records which kind this is. It must be initialised after _containerScope, which
// it reads.
ViewBehaviourFactory::ViewBehaviourFactory(std::shared_ptr<MVVM::IViewLayoutFactory> viewLayoutFactory,
                                           Engine::DI::Container& container)
    : _viewLayoutFactory(std::move(viewLayoutFactory)),
      _container(&container),
      _containerScope(container.weak_from_this()),
      _containerShared(!_containerScope.expired()) {}

std::shared_ptr<MVVM::IViewBehaviour> ViewBehaviourFactory::Create(
    std::type_index behaviourType, std::shared_ptr<MVVM::IViewModel> viewModel, MVVM::ViewLayout* layout) {
    return Create<MVVM::IViewBehaviour>(behaviourType, std::move(viewModel), layout);
}

// The expiry check precedes IsDisposed, so the raw pointer is not followed once a shared container
// is gone.
Engine::DI::Container& ViewBehaviourFactory::Container() const {
    // A container held by shared_ptr is checked through its weak handle; one on the stack
    // (tests) only through its own disposed flag.
    if (_container == nullptr || (_containerShared && _containerScope.expired()) ||
        _container->IsDisposed()) {
        throw Engine::InvalidOperationException(
            "ViewBehaviourFactory used after it or its container was disposed");
    }
    return *_container;
}

// The null pointer makes later Container calls throw.
void ViewBehaviourFactory::Dispose() {
    _viewLayoutFactory.reset();
    _container = nullptr;
    _containerScope.reset();
    _containerShared = false;
}

}  // namespace KalvoraGames::Zelvane
