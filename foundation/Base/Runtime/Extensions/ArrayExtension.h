#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Motion/Random.h"
#include "foundation/Base/Runtime/Extensions/MathExtension.h"
#include "foundation/Utilities/Engine/ObjectExtesions.h"

namespace KalvoraGames::Base {

// Helpers on arrays and lists (std::vector here). A "random source" is a callable
// (int min, int maxExclusive) -> int.
class ArrayExtension {
public:
    ArrayExtension() = delete;

    template <typename C>
    static bool IsNullOrEmpty(const C& array) {
        return array.empty();
    }
    template <typename C>
    static bool IsNullOrEmpty(const C* array) {
        return array == nullptr || array->empty();
    }

    // The default value when the list is empty (nothing is drawn); else the element at
    // random(0, count).
    template <typename T, typename Random>
    requires std::is_invocable_r_v<int, Random, int, int>
    static T RandomObject(const std::vector<T>& list, Random&& random) {
        if (list.empty()) {
            return T{};
        }
        return list[static_cast<std::size_t>(random(0, static_cast<int>(list.size())))];
    }

    // Draws from Engine::Random::Range (upper bound excluded).
    template <typename T>
    static T RandomObject(const std::vector<T>& list) {
        return RandomObject(list, [](int min, int max) { return Engine::Random::Range(min, max); });
    }

    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        Shuffle(list, [](int min, int max) { return Engine::Random::Range(min, max); });
    }

    // Fisher-Yates from the back: while k > 1, draw j = random(0, k), k -= 1, swap j and k.
    template <typename T, typename Random>
    requires std::is_invocable_r_v<int, Random, int, int>
    static void Shuffle(std::vector<T>& list, Random&& random) {
        int k = static_cast<int>(list.size());
        while (k > 1) {
            int j = random(0, k);
            --k;
            std::swap(list[static_cast<std::size_t>(j)], list[static_cast<std::size_t>(k)]);
        }
    }

    template <typename T>
    static T FirstObject(const std::vector<T>& list) {
        return list.empty() ? T{} : list.front();
    }
    template <typename T>
    static T LastObject(const std::vector<T>& list) {
        return list.empty() ? T{} : list.back();
    }

    // A copy without the element at index; the array unchanged when index is outside it.
    template <typename T>
    static std::vector<T> RemoveAt(const std::vector<T>& array, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= array.size()) {
            return array;
        }
        std::vector<T> result;
        result.reserve(array.size() - 1);
        result.insert(result.end(), array.begin(), array.begin() + index);
        result.insert(result.end(), array.begin() + index + 1, array.end());
        return result;
    }

    // The elements of list1 missing from list2, then those of list2 missing from list1, each
    // in its own order; duplicates stay.
    template <typename T>
    static std::vector<T> Diff(const std::vector<T>& list1, const std::vector<T>& list2) {
        std::vector<T> result;
        for (const T& item : list1) {
            if (!Contains(list2, item)) {
                result.push_back(item);
            }
        }
        for (const T& item : list2) {
            if (!Contains(list1, item)) {
                result.push_back(item);
            }
        }
        return result;
    }

    // Engine objects (shared_ptr, raw pointer or Ref): false when either list is missing or
    // the counts differ; indices whose element of list1 is none or destroyed are skipped.
    template <typename H>
    static bool ArrayEqual(const std::vector<H>* list1, const std::vector<H>* list2) {
        if (list1 == nullptr || list2 == nullptr || list1->size() != list2->size()) {
            return false;
        }
        for (std::size_t i = 0; i < list1->size(); ++i) {
            const void* a = Utilities::Engine::ObjectExtesions::ActualAddress((*list1)[i]);
            if (a != nullptr && a != Utilities::Engine::ObjectExtesions::ActualAddress((*list2)[i])) {
                return false;
            }
        }
        return true;
    }
    template <typename H>
    static bool ArrayEqual(const std::vector<H>& list1, const std::vector<H>& list2) {
        return ArrayEqual(&list1, &list2);
    }

    // Keeps the array when its length is desiredLength (or at least that, with
    // ensureAtLeast); otherwise replaces it by desiredLength default elements (the old
    // contents are not kept). Returns the array.
    template <typename T>
    static std::vector<T>& EnsureLength(std::vector<T>& array, int desiredLength, bool ensureAtLeast) {
        std::size_t desired = desiredLength < 0 ? 0 : static_cast<std::size_t>(desiredLength);
        bool fits = ensureAtLeast ? array.size() >= desired : array.size() == desired;
        if (!fits) {
            array = std::vector<T>(desired);
        }
        return array;
    }

    // Engine objects: false when the array is missing or empty or the value is none or
    // destroyed; else whether some element is that object.
    template <typename H>
    static bool ArrayContains(const std::vector<H>* array, const H& value) {
        const void* wanted = Utilities::Engine::ObjectExtesions::ActualAddress(value);
        if (array == nullptr || wanted == nullptr || array->empty()) {
            return false;
        }
        return std::any_of(array->begin(), array->end(), [&](const H& element) {
            return Utilities::Engine::ObjectExtesions::ActualAddress(element) == wanted;
        });
    }
    template <typename H>
    static bool ArrayContains(const std::vector<H>& array, const H& value) {
        return ArrayContains(&array, value);
    }

    // Clears the list, then adds count elements: `with` itself, with() or with(i).
    template <typename T, typename W>
    static std::vector<T>& InitWith(std::vector<T>& list, const W& with, int count) {
        list.clear();
        for (int i = 0; i < count; ++i) {
            list.push_back(Produce<T>(with, i));
        }
        return list;
    }

    // Sets every element to `with`, with() or with(i), in index order.
    template <typename T, typename W>
    requires std::is_convertible_v<const W&, T> || std::is_invocable_r_v<T, const W&> ||
        std::is_invocable_r_v<T, const W&, int>
    static std::vector<T>& FillWith(std::vector<T>& array, const W& with) {
        for (std::size_t i = 0; i < array.size(); ++i) {
            array[i] = Produce<T>(with, static_cast<int>(i));
        }
        return array;
    }

    // A rectangular 2-D array (rows of equal length): element [i][j] = with, with() or
    // with(i, j), visited with j in the outer loop and i in the inner one.
    template <typename T, typename W>
    requires std::is_convertible_v<const W&, T> || std::is_invocable_r_v<T, const W&> ||
        std::is_invocable_r_v<T, const W&, int, int>
    static std::vector<std::vector<T>>& FillWith(std::vector<std::vector<T>>& array, const W& with) {
        std::size_t columns = array.empty() ? 0 : array.front().size();
        for (std::size_t j = 0; j < columns; ++j) {
            for (std::size_t i = 0; i < array.size(); ++i) {
                if constexpr (std::is_convertible_v<const W&, T>) {
                    array[i][j] = with;
                } else if constexpr (std::is_invocable_r_v<T, const W&>) {
                    array[i][j] = with();
                } else {
                    array[i][j] = with(static_cast<int>(i), static_cast<int>(j));
                }
            }
        }
        return array;
    }

    // False when the list holds the element; else appends it.
    template <typename T>
    static bool AddExclusive(std::vector<T>& list, const T& element) {
        if (Contains(list, element)) {
            return false;
        }
        list.push_back(element);
        return true;
    }

    template <typename T>
    static void AddRangeExclusive(std::vector<T>& list, const std::vector<T>& elements) {
        for (std::size_t k = 0; k < elements.size(); ++k) {
            AddExclusive(list, elements[k]);
        }
    }

    // False when the list holds the element; else inserts it at index clamped to 0..count.
    template <typename T>
    static bool InsertExclusive(std::vector<T>& list, int index, const T& element) {
        if (Contains(list, element)) {
            return false;
        }
        int clamped = MathExtension::Clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + clamped, element);
        return true;
    }

    // Calls breakFunc on the elements in order and stops after the first call that returns
    // true; nothing when breakFunc is empty.
    template <typename Sequence, typename F>
    static void ForEach(const Sequence& sequence, const F& breakFunc) {
        if constexpr (std::is_constructible_v<bool, const F&>) {
            if (!static_cast<bool>(breakFunc)) {
                return;
            }
        }
        for (const auto& element : sequence) {
            if (breakFunc(element)) {
                return;
            }
        }
    }

private:
    template <typename T>
    static bool Contains(const std::vector<T>& list, const T& element) {
        return std::find(list.begin(), list.end(), element) != list.end();
    }

    template <typename T, typename W>
    static T Produce(const W& with, int i) {
        if constexpr (std::is_convertible_v<const W&, T>) {
            return with;
        } else if constexpr (std::is_invocable_r_v<T, const W&>) {
            return with();
        } else {
            return with(i);
        }
    }
};

}  // namespace KalvoraGames::Base
