#pragma once

#include <string>
#include <utility>

#include "foundation/ReactiveTypes/Runtime/Types/IReactiveProperty.h"
#include "foundation/ReactiveTypes/Runtime/Types/ReactiveEvent.h"
#include "foundation/ReactiveTypes/Runtime/Types/ReactiveValueTraits.h"
#include "foundation/ReactiveTypes/Runtime/Types/TypeDispatchEventMode.h"

namespace KalvoraGames::ReactiveTypes {

// An observable value. A set stores the value and raises OnValueChanged(new), then
// OnValueChangedExtended(old, new); in mode ValueChange a set of an equal value does nothing.
// There is no guard against a set from inside a handler: the nested set runs completely,
// then the outer raise goes on with the outer values.
template <class T>
class ReactiveProperty : public IReactiveProperty<T> {
public:
    using Traits = ReactiveValueTraits<T>;

    explicit ReactiveProperty(TypeDispatchEventMode dispatchEventMode = TypeDispatchEventMode::ValueChange)
        : _value(), _dispatchEventMode(dispatchEventMode) {}
    explicit ReactiveProperty(T value,
                              TypeDispatchEventMode dispatchEventMode = TypeDispatchEventMode::ValueChange)
        : _value(std::move(value)), _dispatchEventMode(dispatchEventMode) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;
    virtual ~ReactiveProperty() = default;

    EventSource<const T&>& OnValueChanged() final { return _onValueChanged; }
    EventSource<const T&, const T&>& OnValueChangedExtended() final { return _onValueChangedExtended; }

    const T& Value() const final { return _value; }

    void SetValue(T value) final {
        const bool equal = !Traits::IsMissing(_value) && Traits::Equals(_value, value);
        if (equal && _dispatchEventMode != TypeDispatchEventMode::Always) {
            return;
        }
        T oldValue = std::move(_value);
        _value = value;
        // The handlers get this call's values even if one of them sets the property again.
        _onValueChanged.Invoke(value);
        _onValueChangedExtended.Invoke(oldValue, value);
    }

    ReactiveProperty& operator=(T value) {
        SetValue(std::move(value));
        return *this;
    }

    operator const T&() const { return _value; }  // NOLINT: reads as the value, like the property it models

    TypeDispatchEventMode DispatchEventMode() const { return _dispatchEventMode; }

    virtual std::string ToString() const { return Traits::ToText(_value, "NULL value"); }

private:
    T _value;
    TypeDispatchEventMode _dispatchEventMode;
    ReactiveEvent<const T&> _onValueChanged;
    ReactiveEvent<const T&, const T&> _onValueChangedExtended;
};

}  // namespace KalvoraGames::ReactiveTypes
