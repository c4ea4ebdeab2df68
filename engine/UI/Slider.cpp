/*
 * Keeps a value within its range and drives the fill's right anchor from it. Changes to the value,
 * the range or the rounding go through Store, which clamps, rounds, saves and updates the fill.
 * SetValue raises the event when the saved value differs; SetValueWithoutNotify and Visit stay
 * silent.
 */
#include "engine/UI/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"
#include "engine/UI/RectTransform.h"

namespace Engine {

void Slider::SetMinValue(float value) {
    _minValue = value;
    SetValue(_value);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    // The new range can move the value and so raise the event: 0.8 becomes 0.5 when the maximum
    // drops to 0.5.
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool value) {
    _wholeNumbers = value;
    SetValue(_value);
}

void Slider::SetValue(float value) {
    if (Store(value)) {
        _onValueChanged.Invoke(_value);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    Store(value);
}

float Slider::normalizedValue() const {
    if (_maxValue == _minValue) {
        return 0.0f;
    }
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(_minValue + (_maxValue - _minValue) * std::clamp(value, 0.0f, 1.0f));
}

RectTransform* Slider::fillRect() const {
    return _fillRect.Get();
}

void Slider::SetFillRect(RectTransform* fill) {
    _fillRect = fill != nullptr ? Ref<RectTransform>(fill) : Ref<RectTransform>();
    UpdateVisuals();
}

bool Slider::Store(float value) {
    // The limits can stand the wrong way round, as when the minimum is set to 5 while the maximum
    // is still 1, and std::clamp needs low <= high.
    float low = std::min(_minValue, _maxValue);
    float high = std::max(_minValue, _maxValue);
    // NaN would come through std::clamp as it is and, being unequal even to itself, count as a
    // change each time it is set.
    float stored = std::isnan(value) ? low : std::clamp(value, low, high);
    if (_wholeNumbers) {
        stored = std::round(stored);
    }
    bool changed = stored != _value;
    _value = stored;
    // Runs for an unchanged value too, since the range may have moved: value 1 goes from 0.5 to
    // 0.25 when the maximum goes from 2 to 4.
    UpdateVisuals();
    return changed;
}

void Slider::UpdateVisuals() {
    if (RectTransform* fill = _fillRect.Get()) {
        Vector2 anchorMax = fill->anchorMax();
        anchorMax.x = normalizedValue();
        fill->SetAnchorMax(anchorMax);
    }
}

void Slider::Visit(FieldVisitor& visitor) {
    visitor("minValue", _minValue);
    visitor("maxValue", _maxValue);
    visitor("wholeNumbers", _wholeNumbers);
    visitor("value", _value);
    visitor("interactable", _interactable);
    visitor("fillRect", _fillRect);
    Store(_value);
}

}  // namespace Engine

ZELVANE_REGISTER_COMPONENT(Engine::Slider)
