/*
 * Keeps one entry per exact layout class in a map that registration writes and lookup reads.
 */
#include "ui-service/Runtime/Core/RequiredImplementations.h"

#include <unordered_map>

namespace KalvoraGames::UISystem {

namespace {

std::unordered_map<std::type_index, RequiredImplementations>& Entries() {
    // Built on first use, so registrations run from static initializers in other source files find
    // it already constructed.
    static std::unordered_map<std::type_index, RequiredImplementations> entries;
    return entries;
}

}  // namespace

const RequiredImplementations* RequiredImplementations::Find(std::type_index layoutType) {
    const auto& entries = Entries();
    auto it = entries.find(layoutType);
    return it == entries.end() ? nullptr : &it->second;
}

void RequiredImplementations::Add(std::type_index layoutType, RequiredImplementations entry) {
    // Registering a layout class again replaces its earlier entry.
    Entries().insert_or_assign(layoutType, entry);
}

}  // namespace KalvoraGames::UISystem
