#pragma once

#include "foundation/ReactiveTypes/Runtime/Types/EventSource.h"

namespace KalvoraGames::ReactiveTypes {

// The observing side of a reactive property.
template <class T>
class IReactivePropertyReadonly {
public:
    virtual ~IReactivePropertyReadonly() = default;

    // Raised with the new value.
    virtual EventSource<const T&>& OnValueChanged() = 0;
    // Raised with the old value, then the new value, after every OnValueChanged handler ran.
    virtual EventSource<const T&, const T&>& OnValueChangedExtended() = 0;
    virtual const T& Value() const = 0;
};

}  // namespace KalvoraGames::ReactiveTypes
