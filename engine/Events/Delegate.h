#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

template <typename Signature>
class Delegate;

// A comparable callable: a target pointer plus a thunk.
//
//   auto d = Engine::Delegate<void(int)>::From<&Car::OnLap>(car);   // car: Car& or Car*
//   d == Engine::Delegate<void(int)>::From<&Car::OnLap>(car);        // true: same target, same method
//   Engine::Delegate<void(int)> l([](int lap) { ... });              // equal only to itself and its copies
//
// A method delegate does not keep its object alive; a callable delegate owns (shares) its
// callable. The method's return value, if any, is dropped.
template <typename... Args>
class Delegate<void(Args...)> {
public:
    using Thunk = void (*)(void* target, Args... args);

    Delegate() = default;

    // From any callable that is not a Delegate (lambda, std::function, function object).
    template <typename F>
    requires(!std::is_same_v<std::decay_t<F>, Delegate> && std::is_invocable_v<std::decay_t<F>&, Args...>)
        Delegate(F&& callable)  // NOLINT: implicit, so an Event can Add a lambda directly
    {
        using Callable = std::decay_t<F>;
        auto owned = std::make_shared<Callable>(std::forward<F>(callable));
        _target = owned.get();
        _owner = std::move(owned);
        _thunk = [](void* target, Args... args) {
            (*static_cast<Callable*>(target))(std::forward<Args>(args)...);
        };
    }

    template <auto Method, typename T>
    static Delegate From(T& object) {
        Delegate d;
        d._target = const_cast<void*>(static_cast<const void*>(std::addressof(object)));
        d._thunk = [](void* target, Args... args) {
            (static_cast<T*>(target)->*Method)(std::forward<Args>(args)...);
        };
        return d;
    }
    template <auto Method, typename T>
    static Delegate From(T* object) {
        return From<Method>(*object);
    }
    // A free function (no target).
    template <auto Function>
    static Delegate From() {
        Delegate d;
        d._thunk = [](void*, Args... args) { Function(std::forward<Args>(args)...); };
        return d;
    }

    explicit operator bool() const noexcept { return _thunk != nullptr; }

    // Calling an empty delegate does nothing.
    void operator()(Args... args) const {
        if (_thunk) {
            _thunk(_target, std::forward<Args>(args)...);
        }
    }

    const void* Target() const noexcept { return _target; }

    friend bool operator==(const Delegate& a, const Delegate& b) noexcept {
        return a._target == b._target && a._thunk == b._thunk;
    }

private:
    void* _target = nullptr;
    Thunk _thunk = nullptr;
    std::shared_ptr<void> _owner;
};

// The handler type of an Event<Args...>.
template <typename... Args>
using Action = Delegate<void(Args...)>;

}  // namespace Engine
