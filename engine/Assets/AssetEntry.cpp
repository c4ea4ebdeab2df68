/*
 * Looks a label up by exact, case-sensitive match among the entry's own.
 */
#include "engine/Assets/AssetEntry.h"

#include <algorithm>

namespace Engine {

bool AssetEntry::HasLabel(const std::string& label) const {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

}  // namespace Engine
