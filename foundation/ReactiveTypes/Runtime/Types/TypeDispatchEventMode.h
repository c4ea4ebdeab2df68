#pragma once

#include <cstdint>

namespace KalvoraGames::ReactiveTypes {

// When a reactive property notifies: on every set, or only when the value changes.
enum class TypeDispatchEventMode : std::int32_t {
    Always = 0,
    ValueChange = 1,
};

}  // namespace KalvoraGames::ReactiveTypes
