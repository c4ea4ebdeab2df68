/*
 * Chooses at compile time how a held value is tested for absence, compared and turned into text.
 * The concepts in Detail sort T into object references, vector-like types and the rest, and the if
 * constexpr chains in ReactiveValueTraits take the first branch that fits, so branch order is part
 * of the behaviour. ReactiveProperty uses IsMissing and Equals to decide whether a set changes
 * anything, and ToText to print its value. Nothing here holds state.
 */
#pragma once

#include <fmt/format.h>

#include <cmath>
#include <concepts>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/Core/Object.h"
#include "engine/Core/Ref.h"
#include "engine/Core/TypeName.h"

namespace KalvoraGames::ReactiveTypes {

namespace Detail {
// Matches only the unqualified type: a const std::shared_ptr as T falls to this primary template
// and yields false.
template <class T>
struct IsSharedPtr : std::false_type {};
template <class U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class U>
struct IsRef<Engine::Ref<U>> : std::true_type {};

template <class T>
concept ObjectReference = std::is_pointer_v<T> || IsSharedPtr<T>::value || IsRef<T>::value;

template <class T>
concept Vector2Like = !std::is_arithmetic_v<T> && requires(const T& v) {
    { v.x } -> std::convertible_to<float>;
    { v.y } -> std::convertible_to<float>;
};
// Each vector concept builds on the smaller one, so a four-component type also satisfies the two-
// and three-component concepts. Code that branches on them must test the largest first.
template <class T>
concept Vector3Like = Vector2Like<T> && requires(const T& v) {
    { v.z } -> std::convertible_to<float>;
};
template <class T>
concept Vector4Like = Vector3Like<T> && requires(const T& v) {
    { v.w } -> std::convertible_to<float>;
};

// Gives a raw pointer that does not share ownership, so it is good only while the reference keeps
// the object alive.
template <class T>
auto* Pointee(const T& reference) {
    if constexpr (std::is_pointer_v<T>) {
        return reference;
    } else if constexpr (IsSharedPtr<T>::value) {
        return reference.get();
    } else {
        return reference.Get();
    }
}
}  // namespace Detail

// How the reactive types compare and print the values they hold.
// Equals(stored, value) is the stored value's own equality test: floats are equal when they
// are the same number, NaN included; vectors when every component is exactly equal (a NaN
// component is never equal); object references when they point at the same object, unless
// the object's type defines its own equality. A missing object is never equal to anything.
template <class T>
struct ReactiveValueTraits {
    static bool IsMissing(const T& value) {
        if constexpr (Detail::ObjectReference<T>) {
            return Detail::Pointee(value) == nullptr;
        } else {
            (void)value;
            return false;
        }
    }

    static bool Equals(const T& stored, const T& value) {
        if constexpr (std::is_floating_point_v<T>) {
            // NaN differs from itself under ==, so without the second test setting NaN over NaN
            // would count as a change every time.
            return stored == value || (std::isnan(stored) && std::isnan(value));
        } else if constexpr (Detail::ObjectReference<T>) {
            auto* a = Detail::Pointee(stored);
            auto* b = Detail::Pointee(value);
            // Two missing references are therefore unequal too, and setting null over null on a
            // ReactiveProperty still raises its events.
            if (a == nullptr) {
                return false;
            }
            using Pointed = std::remove_cvref_t<decltype(*a)>;
            // With its own ==, two distinct objects with the same content are equal; otherwise
            // only identity counts.
            if constexpr (std::equality_comparable<Pointed>) {
                return b != nullptr && *a == *b;
            } else {
                return a == b;
            }
        } else if constexpr (Detail::Vector4Like<T>) {
            // Tested before the smaller vectors; the Vector2Like branch would accept this type and
            // ignore z and w.
            return stored.x == value.x && stored.y == value.y && stored.z == value.z && stored.w == value.w;
        } else if constexpr (Detail::Vector3Like<T>) {
            return stored.x == value.x && stored.y == value.y && stored.z == value.z;
        } else if constexpr (Detail::Vector2Like<T>) {
            return stored.x == value.x && stored.y == value.y;
        } else {
            return stored == value;
        }
    }

    // Text of a value; a missing object gives missingText.
    static std::string ToText(const T& value, const char* missingText = "NULL") {
        if constexpr (Detail::ObjectReference<T>) {
            auto* pointee = Detail::Pointee(value);
            if (pointee == nullptr) {
                return missingText;
            }
            using Pointed = std::remove_cvref_t<decltype(*pointee)>;
            if constexpr (std::is_base_of_v<Engine::Object, Pointed>) {
                return pointee->name();
            } else if constexpr (requires { pointee->ToString(); }) {
                return std::string(pointee->ToString());
            } else {
                return Engine::RuntimeTypeName(*pointee);
            }
        } else if constexpr (std::is_same_v<T, bool>) {
            // Must precede the arithmetic branch, which also accepts bool and would print it in
            // lower case.
            return value ? "True" : "False";
        } else if constexpr (std::is_arithmetic_v<T>) {
            return fmt::format("{}", value);
        } else if constexpr (std::is_enum_v<T>) {
            // Prints the number, not the enumerator's name: TypeDispatchEventMode::ValueChange
            // gives "1".
            return fmt::format("{}", static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_convertible_v<const T&, std::string>) {
            // Comes before the vector branches, as does the ToString test, so a type's own text
            // wins over the component format.
            return std::string(value);
        } else if constexpr (requires { value.ToString(); }) {
            return std::string(value.ToString());
        } else if constexpr (Detail::Vector4Like<T>) {
            return fmt::format("({}, {}, {}, {})", value.x, value.y, value.z, value.w);
        } else if constexpr (Detail::Vector3Like<T>) {
            return fmt::format("({}, {}, {})", value.x, value.y, value.z);
        } else if constexpr (Detail::Vector2Like<T>) {
            return fmt::format("({}, {})", value.x, value.y);
        } else {
            (void)value;
            return Engine::TypeName<T>();
        }
    }
};

}  // namespace KalvoraGames::ReactiveTypes
