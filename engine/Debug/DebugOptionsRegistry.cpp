/*
 * Stores groups of debug options in registration order and answers queries by scanning them.
 * Reads, edits and button presses all go through Find, then check the option's kind and that its
 * callback is set before calling it. An unsuitable entry gives an empty or false result, not an
 * exception.
 */
#include "engine/Debug/DebugOptionsRegistry.h"

#include <algorithm>

namespace Engine {

namespace {

struct Container {
    std::uint64_t handle = 0;
    std::string name;
    std::vector<DebugOption> options;
};

struct State {
    std::vector<Container> containers;
    std::uint64_t lastHandle = 0;
};

State& Registry() {
    static State state;
    return state;
}

}  // namespace

std::uint64_t DebugOptionsRegistry::AddOptions(std::string containerName, std::vector<DebugOption> options) {
    State& state = Registry();
    // The counter is raised before use, so the first handle is 1 and 0 is never issued at the
    // start. Clear leaves the counter alone, so an old handle cannot match a group added
    // afterwards.
    state.containers.push_back({++state.lastHandle, std::move(containerName), std::move(options)});
    return state.lastHandle;
}

void DebugOptionsRegistry::RemoveOptions(std::uint64_t handle) {
    std::erase_if(Registry().containers, [handle](const Container& c) { return c.handle == handle; });
}

void DebugOptionsRegistry::Clear() {
    Registry().containers.clear();
}

std::vector<std::string> DebugOptionsRegistry::Categories() {
    std::vector<std::string> categories;
    for (const Container& container : Registry().containers) {
        for (const DebugOption& option : container.options) {
            if (std::find(categories.begin(), categories.end(), option.category) == categories.end()) {
                categories.push_back(option.category);
            }
        }
    }
    return categories;
}

// The pointers refer to the registry's own options, not copies, so they dangle once the owning
// group is removed or the registry is cleared.
std::vector<const DebugOption*> DebugOptionsRegistry::OptionsIn(std::string_view category) {
    std::vector<const DebugOption*> result;
    for (const Container& container : Registry().containers) {
        for (const DebugOption& option : container.options) {
            if (option.category == category) {
                result.push_back(&option);
            }
        }
    }
    // Stability keeps registration order among equals: priorities 0, -1, 0 come out as second,
    // first, third.
    std::stable_sort(result.begin(), result.end(), [](const DebugOption* a, const DebugOption* b) {
        return a->sortPriority < b->sortPriority;
    });
    return result;
}

// The first match in registration order wins, whatever its sort priority. A later option with the
// same category and name is still listed by OptionsIn but cannot be reached from here.
const DebugOption* DebugOptionsRegistry::Find(std::string_view category, std::string_view name) {
    for (const Container& container : Registry().containers) {
        for (const DebugOption& option : container.options) {
            if (option.category == category && option.name == name) {
                return &option;
            }
        }
    }
    return nullptr;
}

std::optional<float> DebugOptionsRegistry::GetValue(std::string_view category, std::string_view name) {
    const DebugOption* option = Find(category, name);
    if (option == nullptr || option->kind == DebugOption::Kind::Action || !option->get) {
        return std::nullopt;
    }
    return option->get();
}

bool DebugOptionsRegistry::SetValue(std::string_view category, std::string_view name, float value) {
    const DebugOption* option = Find(category, name);
    if (option == nullptr || option->kind != DebugOption::Kind::Number || !option->set) {
        return false;
    }
    // The maximum is applied last, so it wins if the limits cross: with minimum 5 and maximum 3, a
    // value of 4 becomes 5, then 3. The value is not rounded to the option's increment.
    if (option->minimum) {
        value = std::max(value, *option->minimum);
    }
    if (option->maximum) {
        value = std::min(value, *option->maximum);
    }
    // Copy: the setter may change the registry.
    const auto set = option->set;
    set(value);
    return true;
}

bool DebugOptionsRegistry::Invoke(std::string_view category, std::string_view name) {
    const DebugOption* option = Find(category, name);
    if (option == nullptr || option->kind != DebugOption::Kind::Action || !option->invoke) {
        return false;
    }
    // Held as a copy, since the action may remove its own option and so destroy the stored
    // function while it is running.
    const auto invoke = option->invoke;
    invoke();
    return true;
}

}  // namespace Engine
