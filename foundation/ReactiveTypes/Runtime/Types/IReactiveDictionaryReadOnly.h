#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>

#include "foundation/ReactiveTypes/Runtime/Types/Args/GenericEventArg.h"
#include "foundation/ReactiveTypes/Runtime/Types/Args/GenericPairEventArgs.h"
#include "foundation/ReactiveTypes/Runtime/Types/EventSource.h"

namespace KalvoraGames::ReactiveTypes {

// The observing side of a reactive dictionary.
template <class TKey, class TValue, class Hash = std::hash<TKey>, class KeyEqual = std::equal_to<TKey>>
class IReactiveDictionaryReadOnly {
public:
    using Map = std::unordered_map<TKey, TValue, Hash, KeyEqual>;
    using PairArgs = GenericPairEventArgs<TKey, TValue>;
    using ClearArgs = GenericEventArg<Map>;
    using const_iterator = typename Map::const_iterator;

    virtual ~IReactiveDictionaryReadOnly() = default;

    virtual EventSource<const PairArgs&>& OnAddItem() = 0;
    virtual EventSource<const ClearArgs&>& OnClear() = 0;
    virtual EventSource<const PairArgs&>& OnElementChange() = 0;
    virtual EventSource<const PairArgs&>& OnRemoveItem() = 0;

    virtual const TValue& operator[](const TKey& key) const = 0;
    virtual std::size_t Count() const = 0;
    // Whether the pair's key is present; the value is not compared.
    virtual bool Contains(const std::pair<const TKey, TValue>& pair) const = 0;
    virtual bool TryGetValue(const TKey& key, TValue& value) const = 0;
    // The value of the key, or the default value when the key is absent.
    virtual TValue GetSafe(const TKey& key) const = 0;

    virtual const_iterator begin() const = 0;
    virtual const_iterator end() const = 0;
};

}  // namespace KalvoraGames::ReactiveTypes
