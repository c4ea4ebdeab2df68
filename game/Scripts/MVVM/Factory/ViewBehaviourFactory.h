#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>

#include "engine/Core/Exception.h"
#include "engine/Core/TypeName.h"
#include "engine/DI/Container.h"
#include "engine/DI/Deps.h"
#include "engine/DI/IDisposable.h"
#include "engine/DI/TypeRegistry.h"
#include "foundation/MVVM/Runtime/IViewBehaviour.h"
#include "foundation/MVVM/Runtime/IViewBehaviourFactory.h"
#include "foundation/MVVM/Runtime/IViewLayoutFactory.h"

namespace KalvoraGames::Zelvane {

// View behaviours built by a scope's container (their Deps resolved there) and constructed
// with this factory, its layout factory, the model and the layout; they are returned
// uninitialised. The layout factory is the one the behaviour releases its layout through.
//
// Building by run-time type needs the type registered with ZELVANE_DI_REGISTER_TYPE. A type
// that is not the requested behaviour type throws InvalidOperationException (ArgumentException
// when it is no view behaviour at all) before Construct runs. After Dispose, or once the
// container has ended, Create throws InvalidOperationException.
class ViewBehaviourFactory final : public MVVM::IViewBehaviourFactory, public virtual Engine::IDisposable {
public:
    using Inject = Engine::DI::Deps<MVVM::IViewLayoutFactory, Engine::DI::Container>;

    ViewBehaviourFactory(std::shared_ptr<MVVM::IViewLayoutFactory> viewLayoutFactory,
                         Engine::DI::Container& container);

    std::shared_ptr<MVVM::IViewBehaviour> Create(std::type_index behaviourType,
                                                 std::shared_ptr<MVVM::IViewModel> viewModel,
                                                 MVVM::ViewLayout* layout) override;

    // The instance is checked to be a TViewBehaviour before it is constructed.
    template <class TViewBehaviour>
    std::shared_ptr<TViewBehaviour> Create(std::type_index behaviourType,
                                           std::shared_ptr<MVVM::IViewModel> viewModel,
                                           MVVM::ViewLayout* layout) {
        auto instance = Container().template InstantiateAs<MVVM::IViewBehaviour>(behaviourType);
        auto typed = std::dynamic_pointer_cast<TViewBehaviour>(instance);
        if (typed == nullptr) {
            throw Engine::InvalidOperationException(
                "Unable to cast object of type '" + Engine::DI::TypeRegistry::NameOf(behaviourType) +
                "' to type '" + Engine::TypeName<TViewBehaviour>() + "'.");
        }
        typed->Construct(this, _viewLayoutFactory.get(), std::move(viewModel), layout);
        return typed;
    }
    template <class TViewBehaviour>
    std::shared_ptr<TViewBehaviour> Create(std::shared_ptr<MVVM::IViewModel> viewModel,
                                           MVVM::ViewLayout* layout) {
        return Create<TViewBehaviour>(typeid(TViewBehaviour), std::move(viewModel), layout);
    }

    // Forgets the layout factory and the container; disposes neither.
    void Dispose() override;

private:
    Engine::DI::Container& Container() const;

    std::shared_ptr<MVVM::IViewLayoutFactory> _viewLayoutFactory;
    // The scope that built the factory; it owns the factory, so it is not kept alive here.
    Engine::DI::Container* _container = nullptr;
    std::weak_ptr<Engine::DI::Container> _containerScope;
    bool _containerShared = false;
};

}  // namespace KalvoraGames::Zelvane
