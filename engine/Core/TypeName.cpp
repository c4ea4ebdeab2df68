/*
 * Turns type_info names into dotted names and cuts those down to their last segment.
 */
#include "engine/Core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string DottedTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so it is released with free; on failure the raw
    // name is used.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    std::string dotted;
    dotted.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

// Dots inside angle brackets do not split: in "A.B<C.D>" the dot at index 1 sets start to 2, the
// one at depth 1 is passed over, and "B<C.D>" remains.
std::string ShortTypeName(std::string_view dottedName) {
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < dottedName.size(); ++i) {
        char c = dottedName[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (c == '.' && depth == 0) {
            start = i + 1;
        }
    }
    return std::string(dottedName.substr(start));
}

std::string ShortTypeName(const std::type_info& type) { return ShortTypeName(DottedTypeName(type)); }

}  // namespace Engine
