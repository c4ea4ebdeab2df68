#pragma once

#include <utility>

namespace KalvoraGames::ReactiveTypes {

// Argument of the reactive collections' events. Each collection reuses one argument
// object per event kind and refills it at every raise.
template <class TValue>
class GenericEventArg {
public:
    GenericEventArg() = default;
    explicit GenericEventArg(TValue value) : Value(std::move(value)) {}
    virtual ~GenericEventArg() = default;

    TValue Value{};
};

}  // namespace KalvoraGames::ReactiveTypes
