#pragma once

#include <memory>
#include <typeindex>

#include "engine/Core/Exception.h"
#include "engine/DI/Container.h"
#include "foundation/MVVM/Runtime/IViewModel.h"
#include "foundation/MVVM/Runtime/IViewModelFactory.h"
#include "framework/core/Runtime/SceneContainerLinked.h"

namespace KalvoraGames::Zelvane {

// View models made by the scene container that is running at the moment of the call, so a
// model gets the services of the current level. Stateless.
//
// Get by type needs the type registered with ZELVANE_DI_REGISTER_TYPE; a type that is not a
// view model throws ArgumentException. With no scene container running, Get throws
// InvalidOperationException.
class ViewModelFactory final : public MVVM::IViewModelFactory {
public:
    std::shared_ptr<MVVM::IViewModel> Get(std::type_index viewModelType) override;

    // Built from its Deps; needs no registration.
    template <class TViewModel>
    std::shared_ptr<TViewModel> Get() {
        return CurrentContainer(typeid(TViewModel))->template Instantiate<TViewModel>();
    }

private:
    static std::shared_ptr<Engine::DI::Container> CurrentContainer(std::type_index viewModelType);
};

}  // namespace KalvoraGames::Zelvane
