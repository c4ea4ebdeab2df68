#pragma once

#include <memory>
#include <utility>

#include "engine/Core/Exception.h"
#include "engine/DI/Container.h"
#include "engine/DI/Deps.h"
#include "engine/DI/Provider.h"

namespace Engine::DI {

// A container factory: each Create builds a new TProduct in the scope that bound the
// factory, its Deps resolved there and the run-time arguments matched to its Arg<...>
// (or shared_ptr) entries by type. Bound with Container::BindFactory<TProduct, TArgs...>()
// and injected like any service:
//
//     class AirplaneViewService {
//     public:
//         using Factory = Engine::DI::Factory<AirplaneViewService, Engine::Transform*>;
//         using Inject = Engine::DI::Deps<Engine::DI::Arg<Engine::Transform*>, IGameLoopService>;
//         ...
//     };
//     // elsewhere: Deps<AirplaneViewService::Factory> ... factory->Create(&root.transform());
//
// The caller owns each product (the scope neither keeps nor disposes it). Tests replace a
// factory by deriving from it (protected default constructor) and overriding Create.
template <class TProduct, class... TArgs>
class Factory {
public:
    using Inject = Deps<Container>;

    explicit Factory(Container& container)
        : _container(&container), _scope(container.weak_from_this()), _shared(!_scope.expired()) {}
    virtual ~Factory() = default;

    Factory(const Factory&) = delete;
    Factory& operator=(const Factory&) = delete;

    // Throws InvalidOperationException once the scope has ended.
    virtual std::shared_ptr<TProduct> Create(TArgs... args) {
        if (_container == nullptr || (_shared && _scope.expired()) || _container->IsDisposed()) {
            throw InvalidOperationException("Factory of '" + Detail::NameOfType<TProduct>() +
                                            "' used after its container was disposed");
        }
        return _container->Instantiate<TProduct>(std::forward<TArgs>(args)...);
    }

protected:
    Factory() = default;

private:
    Container* _container = nullptr;
    std::weak_ptr<Container> _scope;
    bool _shared = false;
};

}  // namespace Engine::DI
