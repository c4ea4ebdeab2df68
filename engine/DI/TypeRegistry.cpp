/*
 * Keeps two process-wide tables of buildable types: entries by type, and names that lead to a
 * type. A lookup by name goes through both, so an entry is stored only once. NameOf falls back to
 * demangling for an unregistered type.
 */
#include "engine/DI/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <unordered_map>

namespace Engine::DI {

namespace {

struct Tables {
    std::unordered_map<std::type_index, TypeRegistry::Entry> byType;
    std::unordered_map<std::string, std::type_index> byName;
};

Tables& Registry() {
    // Function-local, so the tables exist by the first registration, whichever source file's
    // static initialisers run first.
    static Tables tables;
    return tables;
}

// "A::B" becomes "A.B", the extra ++i skipping the second colon; a lone colon is kept.
std::string Dotted(const std::string& name) {
    std::string dotted;
    dotted.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted.push_back('.');
            ++i;
        } else {
            dotted.push_back(name[i]);
        }
    }
    return dotted;
}

}  // namespace

void TypeRegistry::Add(Entry entry) {
    auto& tables = Registry();
    if (tables.byType.count(entry.type) != 0) {
        return;
    }
    // Must precede the next line, which moves the name out of entry. A name already taken keeps
    // its first type.
    tables.byName.emplace(entry.name, entry.type);
    tables.byType.emplace(entry.type, std::move(entry));
}

const TypeRegistry::Entry* TypeRegistry::Find(std::type_index type) {
    auto& tables = Registry();
    auto found = tables.byType.find(type);
    return found != tables.byType.end() ? &found->second : nullptr;
}

const TypeRegistry::Entry* TypeRegistry::FindByName(std::string_view name) {
    auto& tables = Registry();
    auto found = tables.byName.find(std::string(name));
    return found != tables.byName.end() ? Find(found->second) : nullptr;
}

std::string TypeRegistry::NameOf(std::type_index type) {
    if (const Entry* entry = Find(type)) {
        return entry->name;
    }
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    // The demangler allocates with malloc, so the buffer is freed here, after the copy; free
    // accepts null.
    std::free(demangled);
    return Dotted(name);
}

}  // namespace Engine::DI
