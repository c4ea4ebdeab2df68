#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/Core/TypeName.h"

namespace Engine::DI {

class Container;

namespace Detail {

// Turns a pointer to the bound implementation (as void) into a pointer to one contract
// (as void), adjusting for the contract's place in the object.
using Caster = std::shared_ptr<void> (*)(const std::shared_ptr<void>& implementation);
// Calls Dispose on a pointer to the bound implementation (as void).
using Disposer = void (*)(void* implementation);
using NameOf = const std::string& (*)();

enum class Lifetime { Transient, Single };

// How one Bind<TImpl>() call answers requests: shared by every contract it is bound as,
// so a singleton bound under several interfaces is one object.
struct Provider {
    std::type_index implementationType = typeid(void);
    NameOf implementationName = nullptr;
    Lifetime lifetime = Lifetime::Transient;
    // Builds a new object (pointer to TImpl as void); empty when there is nothing to build
    // from (an abstract type bound without an instance or a method).
    std::function<std::shared_ptr<void>(Container&)> create;
    // Dispose of a built singleton at scope end; null when TImpl has no Dispose.
    Disposer disposeBuilt = nullptr;
    // Dispose of an instance at scope end; set only when the instance is bound under a
    // disposable interface (the binding hands its disposal to the scope).
    Disposer disposeInstance = nullptr;

    std::shared_ptr<void> instance;
    bool hasInstance = false;   // singleton made, or instance given (possibly null)
    bool fromInstance = false;  // instance given by the binder
    bool instanceTracked = false;
    bool nonLazy = false;
    bool implicitSelf = true;  // bound as TImpl only until As/AsSelf say otherwise
    bool building = false;     // on the resolution stack: a second entry is a cycle
    std::uint64_t order = 0;   // binding order within the scope
    int contracts = 0;         // contracts it is bound as; 0 once unbound
};

// The side of a container that binding builders write to.
class BindingTarget {
public:
    virtual void AddContract(const std::shared_ptr<Provider>& provider, std::type_index contract,
                             Caster caster) = 0;
    virtual void RemoveContract(const std::shared_ptr<Provider>& provider, std::type_index contract) = 0;
    virtual void MarkNonLazy(const std::shared_ptr<Provider>& provider) = 0;
    // Called when an instance binding may have become disposable by the scope.
    virtual void TrackInstance(const std::shared_ptr<Provider>& provider) = 0;

protected:
    ~BindingTarget() = default;
};

// Dotted full name of T, computed once.
template <class T>
const std::string& NameOfType() {
    static const std::string name = Engine::TypeName<T>();
    return name;
}

}  // namespace Detail
}  // namespace Engine::DI
