/*
 * Strips the clone marker from object names by copying the characters that are not part of a
 * match.
 */
#include "foundation/Utilities/Engine/Extensions.h"

#include <cctype>

namespace KalvoraGames::Zelvane::Utilities {
namespace {

constexpr std::string_view kClonePart = "(clone)";

// at must not exceed the text's size, or the unsigned subtraction would wrap.
bool MatchesAt(std::string_view text, std::size_t at) {
    if (text.size() - at < kClonePart.size()) {
        return false;
    }
    for (std::size_t i = 0; i < kClonePart.size(); ++i) {
        // Only the text is lowered, so kClonePart itself must stay in lower case.
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != kClonePart[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string Extensions::WithoutCloneNamePart(std::string_view name) {
    std::string result;
    result.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        if (MatchesAt(name, i)) {
            // The result is not scanned again: "(clo(clone)ne)" becomes "(clone)".
            i += kClonePart.size();
        } else {
            result += name[i++];
        }
    }
    return result;
}

}  // namespace KalvoraGames::Zelvane::Utilities
