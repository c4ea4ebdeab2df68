/*
 * Holds the static link through which code outside the container reaches the level's scope.
 */
#include "framework/core/Runtime/SceneContainerLinked.h"

#include "engine/Serialization/ComponentRegistry.h"

namespace KalvoraGames::Core {

Engine::Ref<SceneContainerLinked> SceneContainerLinked::_this;

std::shared_ptr<Engine::DI::Container> SceneContainerLinked::CurrentContainer() {
    SceneContainerLinked* linked = _this.Get();
    return linked != nullptr ? linked->container() : nullptr;
}

void SceneContainerLinked::RunInternal() {
    // Linked before the base class runs, so code called during that run already finds this
    // context.
    _this = Engine::MakeRef(this);
    SceneContext::RunInternal();
}

void SceneContainerLinked::OnDestroy() {
    // A newer context may have taken over the link.
    if (_this.Get() == this) {
        _this = nullptr;
    }
    SceneContext::OnDestroy();
}

}  // namespace KalvoraGames::Core

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Core::SceneContainerLinked)
