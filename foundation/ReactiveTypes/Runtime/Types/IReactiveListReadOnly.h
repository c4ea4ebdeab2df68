/*
 * Declares how observers read a list and reach its events without being able to change its items.
 * The event accessors return EventSource, which lets callers attach and detach but has no public
 * way to raise. They are not const, so subscribing needs a non-const reference to the list, while
 * reading works through a const one.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/ReactiveTypes/Runtime/Types/Args/GenericEventArg.h"
#include "foundation/ReactiveTypes/Runtime/Types/Args/GenericPairEventArgs.h"
#include "foundation/ReactiveTypes/Runtime/Types/Args/ReactiveListSortingArgs.h"
#include "foundation/ReactiveTypes/Runtime/Types/EventSource.h"

namespace KalvoraGames::ReactiveTypes {

// The observing side of a reactive list. Indexes are 32-bit, as the events carry them.
template <class T>
class IReactiveListReadOnly {
public:
    using PairArgs = GenericPairEventArgs<std::int32_t, T>;
    using ClearArgs = GenericEventArg<std::vector<T>>;
    using SortArgs = ReactiveListSortingArgs<T>;
    using const_iterator = typename std::vector<T>::const_iterator;

    virtual ~IReactiveListReadOnly() = default;

    // In PairArgs, Key is the index and Value the item.
    virtual EventSource<const PairArgs&>& OnAddItem() = 0;
    virtual EventSource<const ClearArgs&>& OnClear() = 0;
    virtual EventSource<const PairArgs&>& OnElementChange() = 0;
    virtual EventSource<const PairArgs&>& OnRemoveItem() = 0;
    virtual EventSource<const SortArgs&>& OnSort() = 0;

    virtual std::int32_t Count() const = 0;
    virtual const T& operator[](std::int32_t index) const = 0;
    // The index of the first equal item, or -1.
    virtual std::int32_t IndexOf(const T& item) const = 0;

    // These are plain vector iterators: a change that reallocates or shifts the underlying vector
    // invalidates them, so do not alter the list during a walk.
    virtual const_iterator begin() const = 0;
    virtual const_iterator end() const = 0;
};

}  // namespace KalvoraGames::ReactiveTypes
