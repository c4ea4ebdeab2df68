#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Core/Exception.h"
#include "foundation/ReactiveTypes/Runtime/Types/IReactiveListReadOnly.h"
#include "foundation/ReactiveTypes/Runtime/Types/ReactiveEvent.h"

namespace KalvoraGames::ReactiveTypes {

// An indexed list that raises an event after every change: OnAddItem, OnElementChange,
// OnRemoveItem, OnClear, and after a sort one OnSort per item that moved. Argument objects
// are reused per event kind and filled only when the event has a handler. Index errors
// throw an ArgumentException before anything changes.
template <class T>
class ReactiveList final : public IReactiveListReadOnly<T> {
    using Base = IReactiveListReadOnly<T>;

public:
    using PairArgs = typename Base::PairArgs;
    using ClearArgs = typename Base::ClearArgs;
    using SortArgs = typename Base::SortArgs;
    using const_iterator = typename Base::const_iterator;

    ReactiveList() : ReactiveList(0) {}
    // Reserves room for count items.
    explicit ReactiveList(std::int32_t count) {
        if (count < 0) {
            throw Engine::ArgumentException("Non-negative number required. (Parameter 'capacity')");
        }
        _list.reserve(static_cast<std::size_t>(count));
    }
    ReactiveList(const ReactiveList&) = delete;
    ReactiveList& operator=(const ReactiveList&) = delete;

    EventSource<const PairArgs&>& OnAddItem() override { return _onAddItem; }
    EventSource<const ClearArgs&>& OnClear() override { return _onClear; }
    EventSource<const PairArgs&>& OnElementChange() override { return _onElementChange; }
    EventSource<const PairArgs&>& OnRemoveItem() override { return _onRemoveItem; }
    EventSource<const SortArgs&>& OnSort() override { return _onSort; }

    std::int32_t Count() const override { return static_cast<std::int32_t>(_list.size()); }
    bool IsReadOnly() const { return false; }

    const T& operator[](std::int32_t index) const override { return _list[Checked(index, Count())]; }
    const T& Get(std::int32_t index) const { return (*this)[index]; }

    // Replaces the item; every write raises OnElementChange, an equal item included.
    void Set(std::int32_t index, T item) {
        auto& slot = _list[Checked(index, Count())];
        slot = std::move(item);
        RaisePair(_onElementChange, _onElementChangeArgs, index, slot);
    }

    void Add(T item) {
        _list.push_back(std::move(item));
        RaisePair(_onAddItem, _onAddItemArgs, Count() - 1, _list.back());
    }

    // Inserts at index (0 to Count).
    void Insert(std::int32_t index, T item) {
        auto place = Checked(index, Count() + 1);
        _list.insert(_list.begin() + static_cast<std::ptrdiff_t>(place), std::move(item));
        RaisePair(_onAddItem, _onAddItemArgs, index, _list[place]);
    }

    // Removes the first equal item; the event carries its index and the item passed in.
    bool Remove(const T& item) {
        auto index = IndexOf(item);
        if (index < 0) {
            return false;
        }
        T passed = item;  // item may live in the list itself
        _list.erase(_list.begin() + index);
        RaisePair(_onRemoveItem, _onRemoveArgs, index, passed);
        return true;
    }

    void RemoveAt(std::int32_t index) {
        auto place = Checked(index, Count());
        T item = std::move(_list[place]);
        _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(place));
        RaisePair(_onRemoveItem, _onRemoveArgs, index, item);
    }

    // Removes count items from index; afterwards OnRemoveItem is raised once per removed
    // item with its index before the removal.
    void RemoveRange(std::int32_t index, std::int32_t count) {
        if (index < 0 || count < 0 || index > Count() - count) {
            throw Engine::ArgumentException(
                "Offset and length were out of bounds for the array or count is greater "
                "than the number of elements from index to the end of the source collection.");
        }
        auto first = _list.begin() + index;
        auto last = first + count;
        std::vector<T> removed;
        const bool listening = _onRemoveItem.HasHandlers();
        if (listening) {
            removed.assign(std::make_move_iterator(first), std::make_move_iterator(last));
        }
        _list.erase(first, last);
        if (!listening) {
            return;
        }
        for (std::int32_t k = 0; k < count; ++k) {
            RaisePair(_onRemoveItem, _onRemoveArgs, index + k, removed[static_cast<std::size_t>(k)]);
        }
    }

    // Empties the list; OnClear receives a copy of the old items, which its handlers may keep.
    void Clear() {
        if (!_onClear.HasHandlers()) {
            _list.clear();
            return;
        }
        std::vector<T> copy;
        copy.reserve(_list.size());
        copy.assign(std::make_move_iterator(_list.begin()), std::make_move_iterator(_list.end()));
        _list.clear();
        _onClearArgs.Value = std::move(copy);
        _onClear.Invoke(_onClearArgs);
    }

    // Adds every item of the source in its order, each with its OnAddItem. Adding the list
    // to itself adds a copy of its items as they were.
    template <class Range>
    void AddRange(const Range& items) {
        if constexpr (std::is_same_v<Range, ReactiveList>) {
            if (&items == this) {
                std::vector<T> copy = _list;
                AddRange(copy);
                return;
            }
        }
        for (const auto& item : items) {
            Add(item);
        }
    }

    // Sorts by operator<.
    void Sort() {
        SortWith([](const T& a, const T& b) { return a < b; });
    }

    // Sorts by a comparer: either a less-than predicate returning bool, or a comparison
    // returning a negative, zero or positive number. The sort is not stable.
    template <class Comparer>
    void Sort(Comparer comparer) {
        using Result = std::invoke_result_t<Comparer&, const T&, const T&>;
        if constexpr (std::is_same_v<std::remove_cvref_t<Result>, bool>) {
            SortWith(comparer);
        } else {
            SortWith([&comparer](const T& a, const T& b) { return comparer(a, b) < 0; });
        }
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    std::int32_t IndexOf(const T& item) const override {
        auto it = std::find(_list.begin(), _list.end(), item);
        return it == _list.end() ? -1 : static_cast<std::int32_t>(it - _list.begin());
    }

    // Copies the items into array from arrayIndex on.
    void CopyTo(std::span<T> array, std::int32_t arrayIndex) const {
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) + _list.size() > array.size()) {
            throw Engine::ArgumentException("Destination array was not long enough.");
        }
        std::copy(_list.begin(), _list.end(), array.begin() + arrayIndex);
    }

    const_iterator begin() const override { return _list.cbegin(); }
    const_iterator end() const override { return _list.cend(); }

private:
    // index as a place in [0, limit), or an ArgumentException.
    static std::size_t Checked(std::int32_t index, std::int32_t limit) {
        if (index < 0 || index >= limit) {
            throw Engine::ArgumentException(
                "Index was out of range. Must be non-negative and less than the size of "
                "the collection. (Parameter 'index', value " +
                std::to_string(index) + ")");
        }
        return static_cast<std::size_t>(index);
    }

    static void RaisePair(const ReactiveEvent<const PairArgs&>& event, PairArgs& args, std::int32_t index,
                          const T& item) {
        if (!event.HasHandlers()) {
            return;
        }
        args.Key = index;
        args.Value = item;
        event.Invoke(args);
    }

    template <class Less>
    void SortWith(Less less) {
        std::vector<T> before = _list;
        std::sort(_list.begin(), _list.end(), less);
        if (!_onSort.HasHandlers()) {
            return;
        }
        for (std::size_t i = 0; i < before.size(); ++i) {
            auto found = std::find(_list.begin(), _list.end(), before[i]);
            auto place = static_cast<std::size_t>(found - _list.begin());
            // A handler may detach the last one; the remaining moves then raise nothing.
            if (place == i || !_onSort.HasHandlers()) {
                continue;
            }
            _onSortingArgs.OldIndex = static_cast<std::int32_t>(i);
            _onSortingArgs.NewIndex = static_cast<std::int32_t>(place);
            _onSortingArgs.Value = before[i];
            _onSort.Invoke(_onSortingArgs);
        }
    }

    ReactiveEvent<const PairArgs&> _onAddItem;
    ReactiveEvent<const ClearArgs&> _onClear;
    ReactiveEvent<const PairArgs&> _onElementChange;
    ReactiveEvent<const PairArgs&> _onRemoveItem;
    ReactiveEvent<const SortArgs&> _onSort;
    std::vector<T> _list;
    ClearArgs _onClearArgs;
    PairArgs _onAddItemArgs;
    PairArgs _onElementChangeArgs;
    PairArgs _onRemoveArgs;
    SortArgs _onSortingArgs;
};

}  // namespace KalvoraGames::ReactiveTypes
