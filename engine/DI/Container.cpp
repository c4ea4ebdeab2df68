/*
 * Keeps the type-erased side of a dependency container: binding tables keyed by type, lookup
 * through parent scopes, construction and teardown. A request goes through ResolveErased or
 * ResolveAllErased to Provide, which gets the object from ProvideObject and casts it to the
 * contract asked for. A per-thread stack of frames records what is under construction and supplies
 * the text for cycle and failure messages. One provider may sit behind several contracts, and its
 * contract count tells whether a pending eager object is still bound. Dispose raises its flag
 * before any teardown, so objects being disposed can no longer resolve from the scope.
 */
#include "engine/DI/Container.h"

#include <algorithm>
#include <exception>

#include "engine/Core/Console.h"
#include "engine/Core/Exception.h"

namespace Engine::DI {

namespace {

// A null provider comes from the templated Instantiate: the frame shows up in error chains but is
// never the start of a cycle.
struct Frame {
    Detail::NameOf name;
    Detail::Provider* provider;
};

// What is being built right now, outermost first, across every scope of the thread.
std::vector<Frame>& ResolutionStack() {
    thread_local std::vector<Frame> stack;
    return stack;
}

std::string Quoted(const std::string& name) {
    return "'" + name + "'";
}

}  // namespace

// Pushes before setting the flag: if push_back throws, the destructor will not run, and the
// provider must not stay marked as building.
Container::FrameGuard::FrameGuard(Detail::NameOf name, Detail::Provider* provider) {
    ResolutionStack().push_back(Frame{name, provider});
    if (provider != nullptr) {
        provider->building = true;
    }
}

// Guards are nested scoped objects, so the top frame is the one this guard pushed. It also runs
// when a build throws, which lets the provider be tried again later.
Container::FrameGuard::~FrameGuard() {
    auto& stack = ResolutionStack();
    if (stack.back().provider != nullptr) {
        stack.back().provider->building = false;
    }
    stack.pop_back();
}

Container::Container(std::shared_ptr<Container> parent) : _parent(std::move(parent)) {}

Container::~Container() {
    Dispose();
}

void Container::Install(Installer& installer) {
    Install([&installer](Container& container) { installer.InstallBindings(container); });
}

void Container::Install(const std::function<void(Container&)>& install) {
    ThrowIfDisposed();
    ++_installDepth;
    try {
        install(*this);
    } catch (...) {
        // A failed install makes no eager objects; those already marked stay in _nonLazy for a
        // later ResolveNonLazy.
        --_installDepth;
        throw;
    }
    EndInstall();
}

void Container::EndInstall() {
    // Lowered before the eager objects are built, so IsInstalling is already false for them. With
    // one nested install the depth goes 1, 2, 1, 0, and only the step to 0 resolves.
    --_installDepth;
    if (_installDepth == 0) {
        ResolveNonLazy();
    }
}

void Container::ResolveNonLazy() {
    ThrowIfDisposed();
    // Eager objects may bind more eager objects; take the earliest binding each time.
    while (!_nonLazy.empty()) {
        auto first = std::min_element(_nonLazy.begin(), _nonLazy.end(),
                                      [](const auto& a, const auto& b) { return a->order < b->order; });
        // Taken out of the list before building, because construction may grow _nonLazy and
        // invalidate the iterator. The shared_ptr keeps the provider alive even if its bindings
        // are removed meanwhile.
        std::shared_ptr<Detail::Provider> provider = *first;
        _nonLazy.erase(first);
        // Zero means that it was unbound from its contracts after being marked, so nothing is
        // built.
        if (provider->contracts > 0) {
            ProvideObject(*provider);
        }
    }
}

// The name is passed as a function and called only when an error message needs it.
std::shared_ptr<void> Container::ResolveErased(std::type_index type, Detail::NameOf name, Need need) {
    ThrowIfDisposed();
    for (Container* scope = this; scope != nullptr; scope = scope->_parent.get()) {
        auto found = scope->_bindings.find(type);
        if (found == scope->_bindings.end() || found->second.empty()) {
            continue;
        }
        // Ambiguity is judged in the nearest binding scope alone: two bindings here fail even if
        // the parent has exactly one.
        if (found->second.size() > 1) {
            ThrowResolve(name(), "found " + std::to_string(found->second.size()) +
                                     " bindings where one was asked for");
        }
        // Copied: building the object may change the binding table.
        Binding binding = found->second.front();
        return scope->Provide(binding);
    }
    if (need == Need::Optional) {
        return nullptr;
    }
    ThrowResolve(name(), "");
}

// Collects from each scope up the chain instead of stopping at the nearest one; a type bound
// nowhere gives an empty vector, not an exception.
std::vector<std::shared_ptr<void>> Container::ResolveAllErased(std::type_index type) {
    ThrowIfDisposed();
    std::vector<std::shared_ptr<void>> all;
    for (Container* scope = this; scope != nullptr; scope = scope->_parent.get()) {
        auto found = scope->_bindings.find(type);
        if (found == scope->_bindings.end()) {
            continue;
        }
        // Copied for the same reason as in ResolveErased: Provide may run code that binds or
        // unbinds, which would invalidate the loop.
        std::vector<Binding> bindings = found->second;
        for (const auto& binding : bindings) {
            all.push_back(scope->Provide(binding));
        }
    }
    return all;
}

bool Container::HasBindingErased(std::type_index type) const {
    for (const Container* scope = this; scope != nullptr; scope = scope->_parent.get()) {
        auto found = scope->_bindings.find(type);
        if (found != scope->_bindings.end() && !found->second.empty()) {
            return true;
        }
    }
    return false;
}

bool Container::UnbindErased(std::type_index type) {
    ThrowIfDisposed();
    auto found = _bindings.find(type);
    if (found == _bindings.end() || found->second.empty()) {
        return false;
    }
    // A provider can still be bound under other contracts, so it is only counted down here. Parent
    // scopes are not touched.
    for (auto& binding : found->second) {
        --binding.provider->contracts;
    }
    _bindings.erase(found);
    return true;
}

// Resolve later casts the void pointer straight to T, so the caster must first turn the
// implementation pointer into one for that contract; the two addresses can differ under multiple
// inheritance.
std::shared_ptr<void> Container::Provide(const Binding& binding) {
    auto object = ProvideObject(*binding.provider);
    return object != nullptr ? binding.caster(object) : nullptr;
}

std::shared_ptr<void> Container::ProvideObject(Detail::Provider& provider) {
    // Tests the flag and not the pointer, so a singleton whose create returned null is remembered
    // as null and not built again.
    if (provider.hasInstance) {
        return provider.instance;
    }
    const std::string& name = provider.implementationName();
    // The provider is asked for again while its own create is running. If A needs B and B needs A,
    // the stack holds A, B and the text becomes 'A' -> 'B' -> 'A'; frames outside the loop are
    // left out.
    if (provider.building) {
        std::string cycle;
        auto& stack = ResolutionStack();
        auto start =
            std::find_if(stack.begin(), stack.end(), [&](const Frame& f) { return f.provider == &provider; });
        for (auto frame = start; frame != stack.end(); ++frame) {
            cycle += Quoted(frame->name()) + " -> ";
        }
        ThrowResolve(name, "circular dependency " + cycle + Quoted(name));
    }
    if (!provider.create) {
        ThrowResolve(name, "bound without an instance or a method, and it cannot be built");
    }
    std::shared_ptr<void> object;
    {
        // The guard covers create alone, so the frame is popped and the building flag cleared
        // before the result is stored.
        FrameGuard frame(provider.implementationName, &provider);
        object = provider.create(*this);
    }
    // Building may itself dispose the container; the object then goes to the caller without being
    // cached or owned.
    if (provider.lifetime == Detail::Lifetime::Single && !_disposed) {
        provider.instance = object;
        provider.hasInstance = true;
        if (provider.disposeBuilt != nullptr && object != nullptr) {
            // Appended after create returns, so singletons built on the way as dependencies come
            // earlier in _owned and are disposed later than their user.
            _owned.push_back(Owned{object, provider.disposeBuilt});
        }
    }
    return object;
}

std::shared_ptr<Detail::Provider> Container::NewProvider(std::type_index type, Detail::NameOf name) {
    auto provider = std::make_shared<Detail::Provider>();
    provider->implementationType = type;
    provider->implementationName = name;
    provider->order = _nextOrder++;
    return provider;
}

void Container::AddContract(const std::shared_ptr<Detail::Provider>& provider, std::type_index contract,
                            Detail::Caster caster) {
    auto& bindings = _bindings[contract];
    // Repeating a contract for the same provider changes nothing, which keeps the contracts count
    // equal to its entries in the table.
    for (const auto& binding : bindings) {
        if (binding.provider == provider) {
            return;
        }
    }
    // Kept in binding order, whatever order the builders name their contracts in.
    auto position = std::find_if(bindings.begin(), bindings.end(),
                                 [&](const Binding& b) { return b.provider->order > provider->order; });
    // With orders 0 and 2 in the list, a provider of order 1 goes in before 2.
    bindings.insert(position, Binding{provider, caster});
    ++provider->contracts;
}

void Container::RemoveContract(const std::shared_ptr<Detail::Provider>& provider, std::type_index contract) {
    auto found = _bindings.find(contract);
    if (found == _bindings.end()) {
        return;
    }
    auto& bindings = found->second;
    auto entry = std::find_if(bindings.begin(), bindings.end(),
                              [&](const Binding& b) { return b.provider == provider; });
    if (entry != bindings.end()) {
        bindings.erase(entry);
        --provider->contracts;
    }
    // Done last, since erasing the map entry ends the life of the list that bindings refers to.
    if (bindings.empty()) {
        _bindings.erase(found);
    }
}

void Container::MarkNonLazy(const std::shared_ptr<Detail::Provider>& provider) {
    if (!provider->nonLazy) {
        provider->nonLazy = true;
        _nonLazy.push_back(provider);
    }
}

// Can be called repeatedly: nothing is recorded until the instance and its disposer are both
// present, and instanceTracked then keeps the object from being disposed twice.
void Container::TrackInstance(const std::shared_ptr<Detail::Provider>& provider) {
    if (provider->fromInstance && provider->disposeInstance != nullptr && !provider->instanceTracked &&
        provider->instance != nullptr) {
        provider->instanceTracked = true;
        _owned.push_back(Owned{provider->instance, provider->disposeInstance});
    }
}

std::shared_ptr<void> Container::Instantiate(std::type_index type) {
    ThrowIfDisposed();
    const TypeRegistry::Entry* entry = TypeRegistry::Find(type);
    if (entry == nullptr) {
        throw ArgumentException("Type " + Quoted(TypeRegistry::NameOf(type)) +
                                " is not registered for instantiation by type");
    }
    return entry->create(*this);
}

void Container::Dispose() {
    if (_disposed) {
        return;
    }
    // Set first, so a nested Dispose call returns at once and a resolve attempted during teardown
    // throws.
    _disposed = true;
    // Moved to a local so that code run by the disposers cannot disturb the iteration.
    std::vector<Owned> owned = std::move(_owned);
    _owned.clear();
    for (auto entry = owned.rbegin(); entry != owned.rend(); ++entry) {
        try {
            entry->dispose(entry->object.get());
        } catch (...) {
            Console::Exception(std::current_exception());
        }
    }
    // Drops these references newest first, after the whole disposal pass. Objects also held by a
    // provider live on until the bindings are cleared below.
    while (!owned.empty()) {
        owned.pop_back();
    }
    _nonLazy.clear();
    // Destructors that run during the clear see an empty table instead of one half destroyed.
    auto bindings = std::move(_bindings);
    _bindings.clear();
    bindings.clear();
    // Released last, so the parent is still held while this scope's objects go away.
    _parent.reset();
}

void Container::ThrowIfDisposed() const {
    if (_disposed) {
        throw InvalidOperationException("The container was disposed");
    }
}

void Container::ThrowResolve(const std::string& wanted, const std::string& reason) {
    std::vector<std::string> chain;
    const auto& stack = ResolutionStack();
    // Reversed to put the innermost type first: C missing while A builds B reads "Unable to
    // resolve 'C' while building 'B' <- 'A'".
    for (auto frame = stack.rbegin(); frame != stack.rend(); ++frame) {
        chain.push_back(frame->name());
    }
    std::string message = "Unable to resolve " + Quoted(wanted);
    if (!reason.empty()) {
        message += " (" + reason + ")";
    }
    for (std::size_t i = 0; i < chain.size(); ++i) {
        message += (i == 0 ? " while building " : " <- ") + Quoted(chain[i]);
    }
    throw ResolveException(message, wanted, std::move(chain));
}

}  // namespace Engine::DI
