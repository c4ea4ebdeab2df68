#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace Engine {

// Dotted full name of a demangled C++ type name: "A::B::C" gives "A.B.C".
std::string DottedTypeName(const std::type_info& type);
// The last dotted segment outside template arguments: "A.B.C<int>" gives "C<int>".
std::string ShortTypeName(const std::type_info& type);
std::string ShortTypeName(std::string_view dottedName);

// "KalvoraGames.Zelvane.AirplaneService" for KalvoraGames::Zelvane::AirplaneService.
template <class T>
std::string TypeName() {
    return DottedTypeName(typeid(T));
}

template <class T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

// The dynamic type of an object (through its vtable when polymorphic).
template <class T>
std::string RuntimeTypeName(const T& object) {
    return DottedTypeName(typeid(object));
}

template <class T>
std::string RuntimeShortTypeName(const T& object) {
    return ShortTypeName(typeid(object));
}

}  // namespace Engine
