#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/DI/Provider.h"

namespace Engine::DI {

class Container;

// Types the container can build when they are known only at run time, by std::type_index
// or by dotted full name (view models and widgets chosen by type). One line beside each
// class registers it:
//
//     ZELVANE_DI_REGISTER_TYPE(KalvoraGames::Zelvane::LobbyScreenViewModel)
//
// Registration runs during static initialisation; a registration in a .cpp that nothing
// else references may be dropped by the linker from a static library, so put the line in
// the class's own .cpp (or call Register<T>() from code that runs before use).
class TypeRegistry {
public:
    struct Entry {
        std::type_index type = typeid(void);
        std::string name;
        // Builds the type in the container with its Deps (pointer to T as void).
        std::shared_ptr<void> (*create)(Container&) = nullptr;
        // Throws the pointer as T*, so that a catch clause can convert it to any base.
        void (*throwAsType)(void*) = nullptr;
    };

    TypeRegistry() = delete;

    // Registers T (a second registration of the same type is ignored). Returns true, for
    // use in a static initialiser.
    template <class T>
    static bool Register();

    static const Entry* Find(std::type_index type);
    static const Entry* FindByName(std::string_view name);
    // The registered name, or the demangled dotted name of an unregistered type.
    static std::string NameOf(std::type_index type);
    // The object (a registered type, as void) as a TBase, or null when it is not one.
    template <class TBase>
    static TBase* Cast(std::type_index type, void* object);

private:
    static void Add(Entry entry);

    template <class T>
    static std::shared_ptr<void> CreateErased(Container& container);
    template <class T>
    [[noreturn]] static void ThrowAs(void* object) {
        throw static_cast<T*>(object);
    }
};

template <class TBase>
TBase* TypeRegistry::Cast(std::type_index type, void* object) {
    const Entry* entry = Find(type);
    if (entry == nullptr || object == nullptr) {
        return nullptr;
    }
    // The throw converts T* to any unambiguous public base, virtual bases included,
    // without the registry knowing the bases.
    try {
        entry->throwAsType(object);
    } catch (TBase* base) {
        return base;
    } catch (...) {
    }
    return nullptr;
}

template <class T>
bool TypeRegistry::Register() {
    Entry entry;
    entry.type = typeid(T);
    entry.name = Detail::NameOfType<T>();
    entry.create = &CreateErased<T>;
    entry.throwAsType = &ThrowAs<T>;
    Add(std::move(entry));
    return true;
}

}  // namespace Engine::DI

#define ZELVANE_DI_CONCAT_INNER(a, b) a##b
#define ZELVANE_DI_CONCAT(a, b) ZELVANE_DI_CONCAT_INNER(a, b)
// Registers a type for run-time instantiation; use at namespace scope in a .cpp.
#define ZELVANE_DI_REGISTER_TYPE(...)                                               \
    namespace {                                                                     \
    [[maybe_unused]] const bool ZELVANE_DI_CONCAT(zelvaneDiRegistered_, __LINE__) = \
        ::Engine::DI::TypeRegistry::Register<__VA_ARGS__>();                        \
    }

#include "engine/Core/Exception.h"
#include "engine/DI/Container.h"

namespace Engine::DI {

template <class T>
std::shared_ptr<void> TypeRegistry::CreateErased(Container& container) {
    return container.Instantiate<T>();
}

template <class TBase>
std::shared_ptr<TBase> Container::InstantiateAs(std::type_index type) {
    auto object = Instantiate(type);
    TBase* base = TypeRegistry::Cast<TBase>(type, object.get());
    if (object != nullptr && base == nullptr) {
        throw ArgumentException("Type '" + TypeRegistry::NameOf(type) + "' is not a '" +
                                Detail::NameOfType<TBase>() + "'");
    }
    return std::shared_ptr<TBase>(object, base);
}

}  // namespace Engine::DI
