/*
 * Adapts one Ref<T> to the RefField interface: Get locks the reference, and TrySet assigns
 * straight to the wrapped field. It holds that field by reference, so it must not outlive it.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/Core/Ref.h"
#include "engine/Core/TypeName.h"
#include "engine/Serialization/RefField.h"

namespace Engine {

// The RefField over a concrete Ref<T>; lives only for one visit of the field.
template <class T>
class TypedRefField final : public RefField {
public:
    explicit TypedRefField(Ref<T>& field) : _field(field) {}

    std::shared_ptr<Object> Get() const override { return std::static_pointer_cast<Object>(_field.Lock()); }

    bool TrySet(const std::shared_ptr<Object>& object) override {
        if (!object) {
            _field = Ref<T>();
            return true;
        }
        // Null was handled above, so a null result here can only mean an object of the wrong type.
        auto typed = std::dynamic_pointer_cast<T>(object);
        if (!typed) {
            return false;
        }
        _field = Ref<T>(typed);
        return true;
    }

    std::string TargetTypeName() const override { return TypeName<T>(); }

private:
    Ref<T>& _field;
};

}  // namespace Engine
