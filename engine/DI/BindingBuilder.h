#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/Core/TypeName.h"
#include "engine/DI/IDisposable.h"
#include "engine/DI/Provider.h"

namespace Engine::DI {

class Container;

namespace Detail {

// Builds a T with its Deps resolved from the container and the extra arguments matched by
// type (defined with the injection machinery, after Container).
template <class T, class... TExtra>
std::shared_ptr<T> Build(Container& container, TExtra&&... extra);

template <class TImpl, class TContract>
std::shared_ptr<void> Upcast(const std::shared_ptr<void>& implementation) {
    std::shared_ptr<TContract> contract = std::static_pointer_cast<TImpl>(implementation);
    return contract;
}

template <class TImpl, class TContract>
void DisposeThrough(void* implementation) {
    TContract* contract = static_cast<TImpl*>(implementation);
    contract->Dispose();
}

template <class T>
constexpr bool HasDispose = std::is_base_of_v<Engine::IDisposable, T> || requires(T& value) {
    value.Dispose();
};

// The Dispose of a built TImpl, or null when it has none.
template <class TImpl>
constexpr Disposer DisposerOf() {
    if constexpr (std::is_base_of_v<Engine::IDisposable, TImpl>) {
        return &DisposeThrough<TImpl, Engine::IDisposable>;
    } else if constexpr (requires(TImpl & value) { value.Dispose(); }) {
        return &DisposeThrough<TImpl, TImpl>;
    } else {
        return nullptr;
    }
}

// A contract that hands the object's disposal to the scope: the engine's disposable
// interface, or any interface of that name (packages above the engine may declare their own).
template <class TContract>
bool IsDisposableContract() {
    if constexpr (std::is_same_v<TContract, Engine::IDisposable>) {
        return true;
    } else if constexpr (requires(TContract & value) { value.Dispose(); }) {
        return Engine::ShortTypeName<TContract>() == "IDisposable";
    } else {
        return false;
    }
}

}  // namespace Detail

// Returned by Container::Bind<TImpl>(); every call takes effect at once, so a binding can
// be resolved as soon as the statement that makes it has run. Defaults: bound as TImpl
// itself, transient, built by the container from TImpl's Deps.
//
//     container.Bind<GameLoopService>().As<IGameLoopService, Engine::IDisposable>().AsSingle().NonLazy();
//     container.Bind<BotsConfig>().FromInstance(_botsConfig);
template <class TImpl>
class BindingBuilder {
public:
    BindingBuilder(Detail::BindingTarget& target, std::shared_ptr<Detail::Provider> provider)
        : _target(&target), _provider(std::move(provider)) {}

    // Answers requests for each listed type with this binding's object (one object for all
    // of them when single). The first As or AsSelf replaces the default self binding.
    template <class... TContracts>
    BindingBuilder& As() {
        static_assert(sizeof...(TContracts) > 0, "As: list at least one contract");
        static_assert((std::is_convertible_v<TImpl*, TContracts*> && ...),
                      "As: every contract must be TImpl or an accessible base of it");
        DropImplicitSelf();
        (AddContract<TContracts>(), ...);
        return *this;
    }

    BindingBuilder& AsSelf() {
        if (_provider->implicitSelf) {
            _provider->implicitSelf = false;
        } else {
            AddContract<TImpl>();
        }
        return *this;
    }

    // One object per binding and scope, made on first request (or eagerly with NonLazy).
    BindingBuilder& AsSingle() {
        _provider->lifetime = Detail::Lifetime::Single;
        return *this;
    }

    // A new object for every request.
    BindingBuilder& AsTransient() {
        _provider->lifetime = Detail::Lifetime::Transient;
        return *this;
    }

    // Made right after the running installer finishes, in binding order (see Container::Install).
    BindingBuilder& NonLazy() {
        _target->MarkNonLazy(_provider);
        return *this;
    }

    // Answers with the given object, which may be null (then requests get nullptr). The
    // scope disposes an instance only when it is bound under a disposable interface.
    BindingBuilder& FromInstance(std::shared_ptr<TImpl> instance) {
        _provider->instance = std::move(instance);
        _provider->hasInstance = true;
        _provider->fromInstance = true;
        _provider->lifetime = Detail::Lifetime::Single;
        _target->TrackInstance(_provider);
        return *this;
    }

    // Makes the object with the method (once when single, on every request when transient).
    // The method receives the scope that owns the binding.
    BindingBuilder& FromMethod(std::function<std::shared_ptr<TImpl>(Container&)> method) {
        _provider->create = [method = std::move(method)](Container& container) -> std::shared_ptr<void> {
            return method(container);
        };
        return *this;
    }

    // Builds TImpl with these arguments in addition to its resolved Deps (matched by type,
    // as Container::Instantiate does). The arguments are copied into the binding.
    template <class... TArgs>
    BindingBuilder& WithArguments(TArgs&&... args) {
        _provider->create = [stored = std::make_tuple(std::decay_t<TArgs>(std::forward<TArgs>(args))...)](
                                auto& container) -> std::shared_ptr<void> {
            return std::apply(
                [&container](const auto&... values) { return Detail::Build<TImpl>(container, values...); },
                stored);
        };
        return *this;
    }

private:
    void DropImplicitSelf() {
        if (_provider->implicitSelf) {
            _provider->implicitSelf = false;
            _target->RemoveContract(_provider, typeid(TImpl));
        }
    }

    template <class TContract>
    void AddContract() {
        _target->AddContract(_provider, typeid(TContract), &Detail::Upcast<TImpl, TContract>);
        if constexpr (requires(TContract & contract) { contract.Dispose(); }) {
            if (Detail::IsDisposableContract<TContract>()) {
                _provider->disposeInstance = &Detail::DisposeThrough<TImpl, TContract>;
                _target->TrackInstance(_provider);
            }
        }
    }

    Detail::BindingTarget* _target;
    std::shared_ptr<Detail::Provider> _provider;
};

}  // namespace Engine::DI
