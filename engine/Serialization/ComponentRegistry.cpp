/*
 * Keeps a process-wide table from full type names to factories, beside a second table from dynamic
 * types back to those names. Lookups turn a given name, full or short, into a full one, and
 * creation then runs the factory stored under it. Cloning starts from an object's type, finds its
 * name in the second table and continues through the same creation path. One mutex guards both
 * tables, and each public function that touches them directly takes it for itself.
 */
#include "engine/Serialization/ComponentRegistry.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <unordered_map>

#include "engine/Scene/Component.h"
#include "engine/Serialization/JsonText.h"

namespace Engine {
namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, ComponentRegistry::Factory> factories;  // by full name
    std::unordered_map<std::type_index, std::string> names;
};

// Built on first use, so registrations from other static initialisers are safe.
Registry& Instance() {
    static Registry registry;
    return registry;
}

// The caller must hold the mutex. An exact full name wins outright; otherwise the short names of
// all entries are compared. With A.Track and B.Track registered, Track counts two matches and
// gives an empty result, while A.Track still resolves.
std::string ResolveLocked(Registry& registry, const std::string& name, std::string* problem) {
    if (registry.factories.contains(name)) {
        return name;
    }
    std::string found;
    int matches = 0;
    for (const auto& [fullName, factory] : registry.factories) {
        if (ShortTypeName(fullName) == name) {
            found = fullName;
            ++matches;
        }
    }
    if (matches == 1) {
        return found;
    }
    if (problem != nullptr) {
        *problem = matches == 0 ? "unknown component type '" + JsonText::Shorten(name) + "'"
                                : "ambiguous component type '" + JsonText::Shorten(name) +
                                      "' (use the full dotted name)";
    }
    return {};
}

}  // namespace

bool ComponentRegistry::Register(const std::string& fullName, std::type_index type, Factory factory) {
    auto& registry = Instance();
    std::lock_guard lock(registry.mutex);
    registry.factories[fullName] = std::move(factory);
    registry.names.insert_or_assign(type, fullName);
    return true;
}

std::shared_ptr<Component> ComponentRegistry::Create(const std::string& name) {
    Factory factory;
    {
        auto& registry = Instance();
        std::lock_guard lock(registry.mutex);
        auto fullName = ResolveLocked(registry, name, nullptr);
        if (fullName.empty()) {
            return nullptr;
        }
        factory = registry.factories.at(fullName);
    }
    // Runs after the lock is released: the mutex is not recursive, so a component whose
    // constructor calls the registry could otherwise deadlock.
    return factory();
}

std::shared_ptr<Component> ComponentRegistry::CreateLike(const Component& original) {
    // NameOf has released the mutex by the time Create takes it.
    auto name = NameOf(original);
    return name.empty() ? nullptr : Create(name);
}

bool ComponentRegistry::Contains(const std::string& name) {
    return !Resolve(name).empty();
}

std::string ComponentRegistry::Resolve(const std::string& name, std::string* problem) {
    auto& registry = Instance();
    std::lock_guard lock(registry.mutex);
    return ResolveLocked(registry, name, problem);
}

std::string ComponentRegistry::NameOf(const Component& component) {
    auto& registry = Instance();
    std::lock_guard lock(registry.mutex);
    auto it = registry.names.find(std::type_index(typeid(component)));
    return it == registry.names.end() ? std::string() : it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
    auto& registry = Instance();
    std::lock_guard lock(registry.mutex);
    std::vector<std::string> names;
    for (const auto& [fullName, factory] : registry.factories) {
        names.push_back(fullName);
    }
    return names;
}

}  // namespace Engine
