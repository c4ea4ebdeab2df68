/*
 * Decides when an id counts as blank and hashes the others, testing blankness first so that
 * absent, empty and all-space ids share the hash 0.
 */
#include "game/Scripts/Airplane/Ids/ConfigIdText.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace KalvoraGames::Zelvane {

bool ConfigIdText::IsBlank(const std::optional<std::string>& id) {
    // The absent test must come first, since id-> needs a value. The cast keeps isspace defined
    // for negative chars.
    return !id || std::all_of(id->begin(), id->end(),
                              [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

std::int32_t ConfigIdText::Hash(const std::optional<std::string>& id) {
    if (IsBlank(id)) {
        return 0;
    }
    const auto hash = static_cast<std::uint64_t>(std::hash<std::string>{}(*id));
    // Folds the upper half into the lower by XOR: 0x0000000100000002 becomes 3.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(hash ^ (hash >> 32)));
}

}  // namespace KalvoraGames::Zelvane
