#pragma once

#include <string>
#include <string_view>

namespace KalvoraGames::Zelvane::Utilities {

class Extensions {
public:
    Extensions() = delete;

    // name with every "(clone)" removed, ignoring case ("Rock(Clone)" gives "Rock"; a space in
    // front of the suffix stays). One pass from left to right.
    static std::string WithoutCloneNamePart(std::string_view name);
};

}  // namespace KalvoraGames::Zelvane::Utilities
