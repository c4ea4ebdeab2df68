#pragma once

#include <cstdint>
#include <utility>

namespace KalvoraGames::ReactiveTypes {

// One item moved by a sort of a reactive list.
template <class TValue>
class ReactiveListSortingArgs {
public:
    ReactiveListSortingArgs() = default;
    ReactiveListSortingArgs(std::int32_t oldIndex, std::int32_t newIndex, TValue value)
        : OldIndex(oldIndex), NewIndex(newIndex), Value(std::move(value)) {}

    std::int32_t OldIndex = 0;
    std::int32_t NewIndex = 0;
    TValue Value{};
};

}  // namespace KalvoraGames::ReactiveTypes
