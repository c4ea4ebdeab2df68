#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>

#include "foundation/MVVM/Runtime/IViewBehaviour.h"

namespace KalvoraGames::MVVM {

class IViewModel;
class ViewLayout;

// Makes view behaviours with their dependencies supplied, calls their Construct with itself,
// its layout factory, the model and the layout, and returns them uninitialised.
// Implementations override the type-indexed Create (add `using IViewBehaviourFactory::Create;`
// to keep the typed forms visible).
class IViewBehaviourFactory {
public:
    virtual ~IViewBehaviourFactory() = default;

    virtual std::shared_ptr<IViewBehaviour> Create(std::type_index behaviourType,
                                                   std::shared_ptr<IViewModel> viewModel,
                                                   ViewLayout* layout) = 0;

    // A behaviour of the given type, as a TViewBehaviour (null when it is not one).
    template <class TViewBehaviour>
    std::shared_ptr<TViewBehaviour> Create(std::type_index behaviourType,
                                           std::shared_ptr<IViewModel> viewModel, ViewLayout* layout) {
        return std::dynamic_pointer_cast<TViewBehaviour>(Create(behaviourType, std::move(viewModel), layout));
    }
    template <class TViewBehaviour>
    std::shared_ptr<TViewBehaviour> Create(std::shared_ptr<IViewModel> viewModel, ViewLayout* layout) {
        return Create<TViewBehaviour>(typeid(TViewBehaviour), std::move(viewModel), layout);
    }
};

}  // namespace KalvoraGames::MVVM
