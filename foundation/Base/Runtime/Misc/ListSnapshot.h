#pragma once

#include <vector>

namespace KalvoraGames::Base {

// Walks a copy of a list, so that the walk may add to or remove from the list, in a buffer
// kept from walk to walk: once the buffer has grown to the list's size a walk allocates
// nothing. The copy is emptied when the walk ends, keeping no item alive. A walk started
// from inside a walk of the same snapshot takes a copy of its own.
template <class T>
class ListSnapshot {
public:
    template <class Action>
    void ForEach(const std::vector<T>& list, Action&& action) {
        if (_walking) {
            const std::vector<T> copy = list;
            for (const auto& item : copy) {
                action(item);
            }
            return;
        }
        _items.assign(list.begin(), list.end());
        Walk walk{*this};
        for (const auto& item : _items) {
            action(item);
        }
    }

private:
    struct Walk {
        explicit Walk(ListSnapshot& owner) : owner(owner) { owner._walking = true; }
        ~Walk() {
            owner._items.clear();
            owner._walking = false;
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ListSnapshot& owner;
    };

    std::vector<T> _items;
    bool _walking = false;
};

}  // namespace KalvoraGames::Base
