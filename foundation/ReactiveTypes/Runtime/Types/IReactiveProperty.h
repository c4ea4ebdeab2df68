#pragma once

#include "foundation/ReactiveTypes/Runtime/Types/IReactivePropertyReadonly.h"

namespace KalvoraGames::ReactiveTypes {

// A reactive property its owner can also write.
template <class T>
class IReactiveProperty : public virtual IReactivePropertyReadonly<T> {
public:
    using IReactivePropertyReadonly<T>::Value;
    virtual void SetValue(T value) = 0;
};

}  // namespace KalvoraGames::ReactiveTypes
