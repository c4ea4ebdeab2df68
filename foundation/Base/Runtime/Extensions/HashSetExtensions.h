#pragma once

#include "foundation/Base/Runtime/Extensions/ArrayExtension.h"

namespace KalvoraGames::Base {

// Helpers on sets (std::set, std::unordered_set). The pointer forms accept a missing set.
class HashSetExtensions {
public:
    HashSetExtensions() = delete;

    template <typename Set>
    static bool IsNullOrEmpty(const Set& set) {
        return set.empty();
    }
    template <typename Set>
    static bool IsNullOrEmpty(const Set* set) {
        return set == nullptr || set->empty();
    }

    template <typename Set, typename T>
    static void AddIfNotContains(Set& set, const T& item) {
        if (set.find(item) == set.end()) {
            set.insert(item);
        }
    }

    template <typename Set, typename Sequence>
    static void AddRange(Set& set, const Sequence& sequence) {
        for (const auto& item : sequence) {
            set.insert(item);
        }
    }

    template <typename Set, typename Sequence>
    static void AddRangeIfNotContains(Set& set, const Sequence& sequence) {
        for (const auto& item : sequence) {
            AddIfNotContains(set, item);
        }
    }

    // The element at position index of the set's iteration order (a linear walk); the default
    // value when the set is missing or empty or index is outside 0..count - 1.
    template <typename Set>
    static typename Set::value_type ItemAtIndexLinear(const Set* set, int index) {
        using T = typename Set::value_type;
        if (IsNullOrEmpty(set) || index < 0 || static_cast<std::size_t>(index) >= set->size()) {
            return T{};
        }
        T result{};
        int counter = 0;
        ArrayExtension::ForEach(*set, [&](const T& item) {
            if (counter == index) {
                result = item;
                return true;
            }
            ++counter;
            return false;
        });
        return result;
    }
    template <typename Set>
    static typename Set::value_type ItemAtIndexLinear(const Set& set, int index) {
        return ItemAtIndexLinear(&set, index);
    }
};

}  // namespace KalvoraGames::Base
