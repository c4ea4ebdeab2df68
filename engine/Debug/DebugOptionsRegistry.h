#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Debug/DebugOption.h"

namespace Engine {

// The process-wide registry behind the in-game debug options panel: option containers
// add their entries once, and the panel (or a test, or a command line) lists them by
// category, reads and edits numbers and presses action buttons. Registration survives
// scene loads; it is not part of the world that an EngineLoop resets.
class DebugOptionsRegistry {
public:
    DebugOptionsRegistry() = delete;

    // Returns a handle for RemoveOptions.
    static std::uint64_t AddOptions(std::string containerName, std::vector<DebugOption> options);
    static void RemoveOptions(std::uint64_t handle);
    static void Clear();

    // Categories in the order they first appear.
    static std::vector<std::string> Categories();
    // The category's entries by sort priority, then registration order.
    static std::vector<const DebugOption*> OptionsIn(std::string_view category);
    // nullptr when no entry of that category has the name.
    static const DebugOption* Find(std::string_view category, std::string_view name);

    // The value of a number or read-out; nothing for actions and unknown entries.
    static std::optional<float> GetValue(std::string_view category, std::string_view name);
    // Sets a number, clamped to its range; false for read-outs, actions and unknown entries.
    static bool SetValue(std::string_view category, std::string_view name, float value);
    // Presses an action button; false for other entries.
    static bool Invoke(std::string_view category, std::string_view name);
};

}  // namespace Engine
