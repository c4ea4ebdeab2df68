#pragma once

#include "engine/Core/Ref.h"
#include "engine/Events/Event.h"
#include "engine/Scene/Component.h"

namespace Engine {

class RectTransform;

// A value between minValue and maxValue, shown by a fill rectangle that grows from the left:
// the fill's anchorMax.x is the normalised value (0 at minValue, 1 at maxValue).
// Values are clamped into the range (and rounded with wholeNumbers); onValueChanged is raised
// when a set changes the value.
class Slider : public Component {
public:
    float minValue() const noexcept { return _minValue; }
    float maxValue() const noexcept { return _maxValue; }
    // Changing the range clamps the value into it again.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool wholeNumbers() const noexcept { return _wholeNumbers; }
    void SetWholeNumbers(bool value);

    float value() const noexcept { return _value; }
    void SetValue(float value);
    // The same, without raising onValueChanged.
    void SetValueWithoutNotify(float value);
    // The value as a fraction of the range: 0..1 (0 for an empty range).
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    bool interactable() const noexcept { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }

    RectTransform* fillRect() const;
    void SetFillRect(RectTransform* fill);

    // Raised with the new value.
    EventHandle<float>& onValueChanged() { return _onValueChanged; }

    void Visit(FieldVisitor& visitor) override;

protected:
    void Awake() override { UpdateVisuals(); }

private:
    // Clamps, rounds, stores; true when the stored value changed.
    bool Store(float value);
    void UpdateVisuals();

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
    bool _interactable = true;
    Ref<RectTransform> _fillRect;
    Event<float> _onValueChanged;
};

}  // namespace Engine
