#pragma once

#include <stdexcept>
#include <vector>

namespace KalvoraGames::Base {

// Emptiness, ends and queue-style access on lists (std::vector). The pointer forms accept a
// missing list.
class ListExtensions {
public:
    ListExtensions() = delete;

    template <typename T>
    static bool IsNullOrEmpty(const std::vector<T>& list) {
        return list.empty();
    }
    template <typename T>
    static bool IsNullOrEmpty(const std::vector<T>* list) {
        return list == nullptr || list->empty();
    }

    // The default value when the list is missing or empty.
    template <typename T>
    static T First(const std::vector<T>* list) {
        return IsNullOrEmpty(list) ? T{} : list->front();
    }
    template <typename T>
    static T First(const std::vector<T>& list) {
        return First(&list);
    }
    template <typename T>
    static T Last(const std::vector<T>* list) {
        return IsNullOrEmpty(list) ? T{} : list->back();
    }
    template <typename T>
    static T Last(const std::vector<T>& list) {
        return Last(&list);
    }

    // The element at 0; std::out_of_range on an empty list.
    template <typename T>
    static const T& Peek(const std::vector<T>& list) {
        return list.at(0);
    }

    template <typename T>
    static void Enqueue(std::vector<T>& list, T value) {
        list.push_back(std::move(value));
    }

    // Takes the element at 0 out of the list; std::out_of_range on an empty list (nothing
    // changes).
    template <typename T>
    static T Dequeue(std::vector<T>& list) {
        T value = std::move(list.at(0));
        list.erase(list.begin());
        return value;
    }
};

}  // namespace KalvoraGames::Base
