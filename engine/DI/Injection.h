/*
 * Works out at compile time where each constructor parameter of a class comes from, then builds
 * the object. DepTraits gives each Inject entry a kind and a parameter type, Plan pairs entries
 * with extra arguments through Matches, and Fetch either takes the chosen extra or asks the
 * container. Build sends classes with Inject through BuildFromDeps and constructs others directly
 * from the extras. CanBuild asks similar questions with no extras but answers with a bool instead
 * of stopping compilation, so Container::Bind can leave create unset.
 */
#pragma once

// Constructor injection: turns a class's `using Inject = Deps<...>` into constructor
// arguments. Included by Container.h; not meant to be included on its own.

#include <array>
#include <cstddef>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/DI/Container.h"
#include "engine/DI/Deps.h"

namespace Engine::DI::Detail {

// Carries a pack of types as an empty value, so a function can deduce the pack without
// constructing any of the types.
template <class... T>
struct TypeList {};

enum class DepKind { Service, Optional, All, Argument, Self };

// The fallback for an entry with no wrapper: a plain T is a required service.
template <class D>
struct DepTraits {
    static constexpr DepKind kind = DepKind::Service;
    using Target = D;
    using Param = std::shared_ptr<D>;
};
template <class D>
struct DepTraits<Optional<D>> {
    static constexpr DepKind kind = DepKind::Optional;
    using Target = D;
    using Param = std::shared_ptr<D>;
};
template <class D>
struct DepTraits<All<D>> {
    static constexpr DepKind kind = DepKind::All;
    using Target = D;
    using Param = std::vector<std::shared_ptr<D>>;
};
template <class D>
struct DepTraits<Arg<D>> {
    static constexpr DepKind kind = DepKind::Argument;
    using Target = D;
    using Param = D;
};
// Without this specialisation a listed Container would fall to the primary template and be
// resolved as a bound service.
template <>
struct DepTraits<Container> {
    static constexpr DepKind kind = DepKind::Self;
    using Target = Container;
    using Param = Container&;
};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// Whether an extra argument of type E fills dependency entry D.
template <class D, class E>
constexpr bool Matches() {
    using Traits = DepTraits<D>;
    using Extra = std::remove_cvref_t<E>;
    // Only a shared_ptr or nullptr can replace a resolved entry. A nullptr converts to any
    // shared_ptr, so it fills the first service or Optional entry still without an extra.
    if constexpr (Traits::kind == DepKind::Service || Traits::kind == DepKind::Optional) {
        return (IsSharedPtr<Extra>::value ||
                std::is_null_pointer_v<Extra>)&&std::is_convertible_v<Extra, typename Traits::Param>;
    } else if constexpr (Traits::kind == DepKind::Argument) {
        using Wanted = std::remove_cvref_t<typename Traits::Target>;
        // Values must have the same type once const and references are stripped: an int does not
        // fill Arg<float>, although C++ would convert it.
        if constexpr (std::is_same_v<Extra, Wanted>) {
            return true;
        } else {
            // Pointer-like arguments may convert (a derived pointer, nullptr).
            return (std::is_pointer_v<Extra> || IsSharedPtr<Extra>::value ||
                    std::is_null_pointer_v<Extra>)&&std::is_convertible_v<E, typename Traits::Target>;
        }
    } else {
        // All and Container entries never take an extra.
        return false;
    }
}

template <class DepList, class ExtraList>
struct Plan;

// Assigns extra arguments to dependency entries: each entry takes the first unused extra
// that fits it, in order; -1 means "resolve from the container".
template <class... D, class... E>
struct Plan<TypeList<D...>, TypeList<E...>> {
    static constexpr std::size_t depCount = sizeof...(D);
    static constexpr std::size_t extraCount = sizeof...(E);

    template <class Dep>
    static constexpr std::array<bool, extraCount> Row() {
        // One flag per extra argument, in the order they were passed.
        return {Matches<Dep, E>()...};
    }

    // For entries IFoo, Arg<int>, Arg<int> and extras int, int the result is -1, 0, 1: IFoo is
    // resolved, and the used flags stop the second Arg from taking the first int again.
    static constexpr std::array<int, depCount> Compute() {
        const std::array<std::array<bool, extraCount>, depCount> fits{Row<D>()...};
        std::array<int, depCount> picks{};
        std::array<bool, extraCount> used{};
        for (std::size_t i = 0; i < depCount; ++i) {
            picks[i] = -1;
            for (std::size_t j = 0; j < extraCount; ++j) {
                if (fits[i][j] && !used[j]) {
                    picks[i] = static_cast<int>(j);
                    used[j] = true;
                    break;
                }
            }
        }
        return picks;
    }

    static constexpr std::array<int, depCount> picks = Compute();

    // Each extra is picked at most once, so the number of filled entries equals extraCount exactly
    // when none is left over.
    static constexpr bool AllExtrasUsed() {
        std::size_t count = 0;
        for (int pick : picks) {
            count += pick >= 0 ? 1 : 0;
        }
        return count == extraCount;
    }

    // Only Arg entries have no other source; an entry of another kind may keep -1 and be served by
    // the container.
    static constexpr bool ArgumentsGiven() {
        constexpr std::array<bool, depCount> isArgument{(DepTraits<D>::kind == DepKind::Argument)...};
        for (std::size_t i = 0; i < depCount; ++i) {
            if (isArgument[i] && picks[i] < 0) {
                return false;
            }
        }
        return true;
    }
};

// Also true for an Inject inherited from a base class, so a derived class with a different
// constructor needs its own.
template <class T>
concept HasInject = requires {
    typename T::Inject;
};

// Defined only for Deps<...>, so an Inject of another type fails to compile.
template <class Deps>
struct DepsList;
template <class... D>
struct DepsList<Engine::DI::Deps<D...>> {
    using type = TypeList<D...>;
};

template <class T, class List>
struct ConstructibleFromDeps;
template <class T, class... D>
struct ConstructibleFromDeps<T, TypeList<D...>>
    : std::bool_constant<std::is_constructible_v<T, typename DepTraits<D>::Param...>> {};

template <class T>
constexpr bool CanBuild() {
    // Interfaces stop here, before their constructors are examined, and can still be bound; their
    // provider just starts without a create function.
    if constexpr (std::is_abstract_v<T> || !std::is_class_v<T>) {
        return false;
    } else if constexpr (HasInject<T>) {
        using List = typename DepsList<typename T::Inject>::type;
        // Planned against an empty extra list, so a single Arg entry is enough to make the class
        // not buildable by the container alone.
        return Plan<List, TypeList<>>::ArgumentsGiven() && ConstructibleFromDeps<T, List>::value;
    } else {
        return std::is_default_constructible_v<T>;
    }
}

// Pick is an index into extras, or -1 to get the value from the container.
template <class D, int Pick, class Tuple>
typename DepTraits<D>::Param Fetch(Container& container, Tuple& extras) {
    using Traits = DepTraits<D>;
    if constexpr (Pick >= 0) {
        using Element = std::tuple_element_t<static_cast<std::size_t>(Pick), Tuple>;
        // Element is the reference type kept in the tuple, so a temporary extra is moved and a
        // named one copied. Plan hands out each extra once, so none is moved from twice.
        return
            typename Traits::Param(std::forward<Element>(std::get<static_cast<std::size_t>(Pick)>(extras)));
    } else if constexpr (Traits::kind == DepKind::Service) {
        return container.Resolve<typename Traits::Target>();
    } else if constexpr (Traits::kind == DepKind::Optional) {
        return container.TryResolve<typename Traits::Target>();
    } else if constexpr (Traits::kind == DepKind::All) {
        return container.ResolveAll<typename Traits::Target>();
    } else {
        static_assert(Traits::kind == DepKind::Self,
                      "Arg<T> entries are filled from the extra arguments only");
        return container;
    }
}

template <class T, class... D, class... E, std::size_t... I>
std::shared_ptr<T> BuildFromDeps([[maybe_unused]] Container& container, TypeList<D...>, std::index_sequence<I...>,
                                 E&&... extra) {
    using ThePlan = Plan<TypeList<D...>, TypeList<E...>>;
    static_assert(ThePlan::ArgumentsGiven(),
                  "Instantiate: an Arg<T> entry of Inject has no matching extra argument");
    static_assert(ThePlan::AllExtrasUsed(), "Instantiate: an extra argument matches no entry of Inject");
    static_assert(std::is_constructible_v<T, typename DepTraits<D>::Param...>,
                  "Instantiate: the constructor does not take what Inject lists, in that order");
    // Holds references to the caller's arguments, which outlive this call; nothing is copied until
    // Fetch.
    [[maybe_unused]] auto extras = std::forward_as_tuple(std::forward<E>(extra)...);
    // Braced initialisation resolves the dependencies left to right, in Inject order.
    std::tuple<typename DepTraits<D>::Param...> params{Fetch<D, ThePlan::picks[I]>(container, extras)...};
    // Parameters are moved into the constructor, while a Container& element stays a reference to
    // the building scope.
    return std::apply(
        [](auto&&... values) { return std::make_shared<T>(std::forward<decltype(values)>(values)...); },
        std::move(params));
}

template <class T, class... TExtra>
std::shared_ptr<T> Build(Container& container, TExtra&&... extra) {
    static_assert(!std::is_abstract_v<T>, "Instantiate: cannot build an abstract type");
    if constexpr (HasInject<T>) {
        using List = typename DepsList<typename T::Inject>::type;
        // The lambda exists to name the pack D, whose length gives the indices that walk D and
        // picks together.
        return [&]<class... D>(TypeList<D...> list) {
            return BuildFromDeps<T>(container, list, std::index_sequence_for<D...>{},
                                    std::forward<TExtra>(extra)...);
        }(List{});
    } else {
        static_assert(std::is_constructible_v<T, TExtra&&...>,
                      "Instantiate: a type without Inject is built from the extra arguments alone");
        // No matching takes place here: the extras go to the constructor in the order given, and
        // the container is not consulted.
        return std::make_shared<T>(std::forward<TExtra>(extra)...);
    }
}

}  // namespace Engine::DI::Detail

namespace Engine::DI {

// Container.h only declares this, because CanBuild is defined here.
template <class T>
constexpr bool Container::Buildable() {
    return Detail::CanBuild<T>();
}

}  // namespace Engine::DI
