#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/Core/TypeName.h"

namespace Engine {

class Component;

// Type names to component factories, so content files and clones can create components
// by name. A component registers itself with one line at namespace scope in its .cpp:
//
//     ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::TrackLayout)
//
// Names are the dotted full name ("KalvoraGames.Zelvane.TrackLayout"); lookups also accept
// the short name ("TrackLayout") while it is unique among the registered types.
//
// A registration line runs when its object file is linked in: programs link the packages
// whole (WHOLE_ARCHIVE) so that components nobody names in code are still registered.
class ComponentRegistry {
public:
    using Factory = std::function<std::shared_ptr<Component>()>;

    ComponentRegistry() = delete;

    template <class T>
    static bool Register() {
        return Register(TypeName<T>(), typeid(T), [] { return std::make_shared<T>(); });
    }
    // Registers a factory; registering the same type again replaces its factory. Returns true,
    // so the call can initialise a static.
    static bool Register(const std::string& fullName, std::type_index type, Factory factory);

    // A new, unattached component; null for an unknown or ambiguous short name.
    static std::shared_ptr<Component> Create(const std::string& name);
    // A new component of the same dynamic type as the original; null when unregistered.
    static std::shared_ptr<Component> CreateLike(const Component& original);
    static bool Contains(const std::string& name);
    // The full name a name resolves to ("" when unknown or ambiguous), and why not.
    static std::string Resolve(const std::string& name, std::string* problem = nullptr);
    // The registered full name of a component's dynamic type ("" when unregistered).
    static std::string NameOf(const Component& component);
    // Every registered full name, sorted.
    static std::vector<std::string> Names();
};

}  // namespace Engine

#define ZELVANE_REGISTER_CONCAT_INNER(a, b) a##b
#define ZELVANE_REGISTER_CONCAT(a, b) ZELVANE_REGISTER_CONCAT_INNER(a, b)
// Registers a component type with the ComponentRegistry at start-up. Written at namespace
// scope without a trailing semicolon: ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::TrackLayout)
#define ZELVANE_REGISTER_COMPONENT(...)                                                                    \
    [[maybe_unused]] static const bool ZELVANE_REGISTER_CONCAT(zelvaneComponentRegistered_, __COUNTER__) = \
        ::Engine::ComponentRegistry::Register<__VA_ARGS__>();
