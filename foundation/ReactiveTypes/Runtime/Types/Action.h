#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace KalvoraGames::ReactiveTypes {

namespace Detail {
template <class F>
struct IsStdFunction : std::false_type {};
template <class R, class... A>
struct IsStdFunction<std::function<R(A...)>> : std::true_type {};

// One distinct address per bound member function: the identity of a handler made by From.
template <auto Method>
inline constexpr char MethodTag = 0;
}  // namespace Detail

// A comparable event handler. Handlers are equal when they are the same function bound to
// the same object (made by From<&T::Method>(object)), or copies of one handler made from a
// callable (a lambda is equal only to itself and its copies). The empty handler is equal to
// every other empty handler and is ignored by events.
template <class... Args>
class Action {
public:
    using Function = std::function<void(Args...)>;

    Action() = default;
    Action(std::nullptr_t) {}

    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Action> && std::is_invocable_v<F&, Args...>) Action(
        F&& callable) {  // NOLINT: implicit on purpose, so a lambda can be passed where a handler is asked
        using Decayed = std::remove_cvref_t<F>;
        if constexpr (std::is_pointer_v<Decayed> || std::is_member_pointer_v<Decayed> ||
                      Detail::IsStdFunction<Decayed>::value) {
            if (!callable) {
                return;
            }
        }
        _function = std::make_shared<const Function>(std::forward<F>(callable));
        _target = _function.get();
    }

    // A handler calling target->Method(args...); equal to every handler made the same way.
    template <auto Method, class T>
    static Action From(T* target) {
        Action action;
        if (target == nullptr) {
            return action;
        }
        action._function = std::make_shared<const Function>(
            [target](Args... args) { std::invoke(Method, target, std::forward<Args>(args)...); });
        action._target = static_cast<const void*>(target);
        action._method = &Detail::MethodTag<Method>;
        return action;
    }

    void operator()(Args... args) const { (*_function)(std::forward<Args>(args)...); }

    explicit operator bool() const noexcept { return _function != nullptr; }

    friend bool operator==(const Action& a, const Action& b) noexcept {
        return a._target == b._target && a._method == b._method;
    }

private:
    std::shared_ptr<const Function> _function;
    const void* _target = nullptr;
    const void* _method = nullptr;
};

}  // namespace KalvoraGames::ReactiveTypes
