#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace KalvoraGames::UISystem {

// A list in the order of a hashed collection of the design: items are kept in slots and
// walked in slot order; a removal frees its slot, and the next addition takes the most
// recently freed slot before growing the list.
template <class T>
class SlotList {
public:
    std::size_t Count() const noexcept { return _count; }
    bool Empty() const noexcept { return _count == 0; }

    void Add(T value) {
        ++_count;
        if (!_free.empty()) {
            _slots[_free.back()].emplace(std::move(value));
            _free.pop_back();
            return;
        }
        _slots.emplace_back(std::move(value));
    }

    // The first item (in slot order) that matches, or null.
    template <class Predicate>
    T* Find(Predicate predicate) {
        for (auto& slot : _slots) {
            if (slot && predicate(*slot)) {
                return &*slot;
            }
        }
        return nullptr;
    }

    template <class Predicate>
    const T* Find(Predicate predicate) const {
        return const_cast<SlotList*>(this)->Find(predicate);
    }

    // Removes the first match; false when none.
    template <class Predicate>
    bool Remove(Predicate predicate) {
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            if (_slots[i] && predicate(*_slots[i])) {
                _slots[i].reset();
                _free.push_back(i);
                --_count;
                return true;
            }
        }
        return false;
    }

    // Calls the action with each item in slot order. By index: slots added or freed by the
    // action are seen as they stand when the walk reaches them.
    template <class Action>
    void ForEach(Action action) const {
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            if (_slots[i]) {
                T item = *_slots[i];
                action(item);
            }
        }
    }

    std::vector<T> Snapshot() const {
        std::vector<T> items;
        items.reserve(_count);
        ForEach([&items](const T& item) { items.push_back(item); });
        return items;
    }

    void Clear() {
        _slots.clear();
        _free.clear();
        _count = 0;
    }

private:
    std::vector<std::optional<T>> _slots;
    std::vector<std::size_t> _free;
    std::size_t _count = 0;
};

}  // namespace KalvoraGames::UISystem
