/*
 * Builds view models by run-time type from whichever scene container is current when the call is
 * made. The container is looked up anew on each call and never stored, so a model requested after
 * a scene change comes from the new scene.
 */
#include "game/Scripts/MVVM/Factory/ViewModelFactory.h"

#include "engine/DI/TypeRegistry.h"

namespace KalvoraGames::Zelvane {

std::shared_ptr<MVVM::IViewModel> ViewModelFactory::Get(std::type_index viewModelType) {
    return CurrentContainer(viewModelType)->InstantiateAs<MVVM::IViewModel>(viewModelType);
}

std::shared_ptr<Engine::DI::Container> ViewModelFactory::CurrentContainer(std::type_index viewModelType) {
    auto container = Core::SceneContainerLinked::CurrentContainer();
    if (container == nullptr) {
        throw Engine::InvalidOperationException(
            "ViewModelFactory: no scene container is running to create '" +
            Engine::DI::TypeRegistry::NameOf(viewModelType) + "'");
    }
    return container;
}

}  // namespace KalvoraGames::Zelvane
