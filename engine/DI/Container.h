#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/DI/BindingBuilder.h"
#include "engine/DI/Deps.h"
#include "engine/DI/Installer.h"
#include "engine/DI/Provider.h"
#include "engine/DI/ResolveException.h"

namespace Engine::DI {

template <class TProduct, class... TArgs>
class Factory;

// A dependency-injection scope: bindings from contract types to the objects that answer
// them, with an optional parent scope that answers what this one does not bind (the
// application scope is the parent of each level scope).
//
// Resolution: the nearest scope that binds a type answers it, so a child binding shadows
// the parent's; a binding found in a parent builds its object in that parent, from that
// parent's bindings. Built objects get their constructor arguments from their class's
// `using Inject = Deps<...>` (see Deps.h).
//
// Lifetime: the scope keeps its singletons and instances until Dispose (also run by the
// destructor), which disposes, in reverse order of creation, every singleton it built that
// has a Dispose, and every instance bound under a disposable interface (in reverse binding
// order among them); then it forgets all bindings. Transient objects, Instantiate results
// and factory products belong to whoever asked for them.
//
// Main thread only.
class Container final : public std::enable_shared_from_this<Container>, private Detail::BindingTarget {
public:
    explicit Container(std::shared_ptr<Container> parent = nullptr);
    ~Container();

    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    const std::shared_ptr<Container>& Parent() const noexcept { return _parent; }

    // ---- bindings ----

    template <class TImpl>
    BindingBuilder<TImpl> Bind() {
        ThrowIfDisposed();
        auto provider = NewProvider(typeid(TImpl), &Detail::NameOfType<TImpl>);
        if constexpr (Buildable<TImpl>()) {
            provider->create = [](Container& container) -> std::shared_ptr<void> {
                return Detail::Build<TImpl>(container);
            };
        }
        provider->disposeBuilt = Detail::DisposerOf<TImpl>();
        AddContract(provider, typeid(TImpl), &Detail::Upcast<TImpl, TImpl>);
        return BindingBuilder<TImpl>(*this, std::move(provider));
    }

    // Removes this scope's bindings of TContract (objects already made are kept for
    // disposal); true when there were any.
    template <class TContract>
    bool Unbind() {
        return UnbindErased(typeid(TContract));
    }

    // Unbind<TImpl>() followed by Bind<TImpl>().
    template <class TImpl>
    BindingBuilder<TImpl> Rebind() {
        Unbind<TImpl>();
        return Bind<TImpl>();
    }

    // Binds Factory<TProduct, TArgs...> as a singleton; each Create(args...) builds a new
    // TProduct in this scope with its Deps plus the run-time arguments.
    template <class TProduct, class... TArgs>
    BindingBuilder<Factory<TProduct, TArgs...>> BindFactory() {
        auto builder = Bind<Factory<TProduct, TArgs...>>();
        builder.AsSingle();
        return builder;
    }

    // ---- installing ----

    // Runs the installer, then makes the eager (NonLazy) singletons bound so far, in binding
    // order; one already made during the install (because something asked for it) is not
    // made again. Requests made while the installer runs see the bindings made so far.
    // Installs may nest; the eager objects are made when the outermost one ends.
    void Install(Installer& installer);
    void Install(const std::function<void(Container&)>& install);
    bool IsInstalling() const noexcept { return _installDepth > 0; }
    // Makes the pending eager singletons now (for bindings made outside an install).
    void ResolveNonLazy();

    // ---- resolving ----

    // The object bound as T here or in a parent. Throws ResolveException naming T and the
    // chain of types being built when it is unbound, bound more than once in the nearest
    // scope that binds it, cannot be built, or depends on itself.
    template <class T>
    std::shared_ptr<T> Resolve() {
        return std::static_pointer_cast<T>(ResolveErased(typeid(T), &Detail::NameOfType<T>, Need::Required));
    }

    // As Resolve, but nullptr when T is bound nowhere (other failures still throw).
    template <class T>
    std::shared_ptr<T> TryResolve() {
        return std::static_pointer_cast<T>(ResolveErased(typeid(T), &Detail::NameOfType<T>, Need::Optional));
    }

    // Every binding of T: this scope's in binding order, then the parent's.
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll() {
        std::vector<std::shared_ptr<T>> all;
        for (auto& object : ResolveAllErased(typeid(T))) {
            all.push_back(std::static_pointer_cast<T>(object));
        }
        return all;
    }

    // True when T is bound here or in a parent.
    template <class T>
    bool HasBinding() const {
        return HasBindingErased(typeid(T));
    }

    // Builds a T (bound or not) with its Deps resolved from this scope and the extra
    // arguments matched to its Deps by type. The caller owns the result.
    template <class T, class... TExtra>
    std::shared_ptr<T> Instantiate(TExtra&&... extra) {
        ThrowIfDisposed();
        FrameGuard frame(&Detail::NameOfType<T>, nullptr);
        return Detail::Build<T>(*this, std::forward<TExtra>(extra)...);
    }

    // Builds a type known only at run time (registered in TypeRegistry) with its Deps.
    // Throws ArgumentException for an unregistered type.
    std::shared_ptr<void> Instantiate(std::type_index type);
    // The same, as a TBase; throws ArgumentException when the type is not a TBase.
    template <class TBase>
    std::shared_ptr<TBase> InstantiateAs(std::type_index type);

    // ---- lifetime ----

    // Disposes what the scope owns (see above) and forgets every binding; afterwards every
    // operation throws InvalidOperationException. A Dispose that throws is logged and the
    // others still run. A second call does nothing.
    void Dispose();
    bool IsDisposed() const noexcept { return _disposed; }

    // True when T can be built from its Deps (or its default constructor) with no
    // run-time arguments.
    template <class T>
    static constexpr bool Buildable();

private:
    enum class Need { Required, Optional };

    struct Binding {
        std::shared_ptr<Detail::Provider> provider;
        Detail::Caster caster = nullptr;
    };
    struct Owned {
        std::shared_ptr<void> object;
        Detail::Disposer dispose = nullptr;
    };

    // One entry of the resolution stack shared by all scopes of the thread.
    class FrameGuard {
    public:
        FrameGuard(Detail::NameOf name, Detail::Provider* provider);
        ~FrameGuard();
        FrameGuard(const FrameGuard&) = delete;
        FrameGuard& operator=(const FrameGuard&) = delete;
    };

    std::shared_ptr<void> ResolveErased(std::type_index type, Detail::NameOf name, Need need);
    std::vector<std::shared_ptr<void>> ResolveAllErased(std::type_index type);
    bool HasBindingErased(std::type_index type) const;
    bool UnbindErased(std::type_index type);
    std::shared_ptr<void> Provide(const Binding& binding);
    std::shared_ptr<void> ProvideObject(Detail::Provider& provider);
    std::shared_ptr<Detail::Provider> NewProvider(std::type_index type, Detail::NameOf name);
    void ThrowIfDisposed() const;
    [[noreturn]] static void ThrowResolve(const std::string& wanted, const std::string& reason);
    void EndInstall();

    void AddContract(const std::shared_ptr<Detail::Provider>& provider, std::type_index contract,
                     Detail::Caster caster) override;
    void RemoveContract(const std::shared_ptr<Detail::Provider>& provider, std::type_index contract) override;
    void MarkNonLazy(const std::shared_ptr<Detail::Provider>& provider) override;
    void TrackInstance(const std::shared_ptr<Detail::Provider>& provider) override;

    std::shared_ptr<Container> _parent;
    std::unordered_map<std::type_index, std::vector<Binding>> _bindings;
    std::vector<std::shared_ptr<Detail::Provider>> _nonLazy;
    std::vector<Owned> _owned;  // in order of creation
    std::uint64_t _nextOrder = 0;
    int _installDepth = 0;
    bool _disposed = false;
    bool _disposing = false;
};

}  // namespace Engine::DI

// The templates above need these, and they need the complete Container.
#include "engine/DI/Factory.h"
#include "engine/DI/Injection.h"
#include "engine/DI/TypeRegistry.h"
