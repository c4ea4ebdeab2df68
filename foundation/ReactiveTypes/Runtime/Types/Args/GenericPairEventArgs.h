#pragma once

#include <utility>

#include "foundation/ReactiveTypes/Runtime/Types/Args/GenericEventArg.h"

namespace KalvoraGames::ReactiveTypes {

// A key (or list index) with its value.
template <class TKey, class TValue>
class GenericPairEventArgs : public GenericEventArg<TValue> {
public:
    GenericPairEventArgs() = default;
    GenericPairEventArgs(TKey key, TValue value)
        : GenericEventArg<TValue>(std::move(value)), Key(std::move(key)) {}

    TKey Key{};
};

}  // namespace KalvoraGames::ReactiveTypes
