#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>

namespace KalvoraGames::MVVM {

class IViewModel;

// Makes new view models of a type with their dependencies supplied.
class IViewModelFactory {
public:
    virtual ~IViewModelFactory() = default;

    virtual std::shared_ptr<IViewModel> Get(std::type_index viewModelType) = 0;

    template <class TViewModel>
    std::shared_ptr<TViewModel> Get() {
        return std::dynamic_pointer_cast<TViewModel>(Get(typeid(TViewModel)));
    }
};

}  // namespace KalvoraGames::MVVM
