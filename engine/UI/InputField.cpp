/*
 * Keeps an edited string within its content type, mirrors it to an optional label and tracks
 * whether editing is on. Text set by code goes through Filtered and then ShowText. A left click
 * turns focus on, and Return, disabling or a direct call ends it through DeactivateInputField,
 * which tells the listeners.
 */
#include "engine/UI/InputField.h"

#include <cctype>
#include <utility>

#include "engine/Input/Input.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/PointerEventData.h"
#include "engine/UI/Text.h"

namespace Engine {
namespace {

// A '-' is accepted only while nothing has been kept, so "a-1b-2" becomes "-12". The cast matters
// because isdigit is undefined for negative char values.
std::string Filtered(const std::string& text, InputField::ContentType type) {
    if (type == InputField::ContentType::Standard) {
        return text;
    }
    std::string kept;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)) != 0 || (c == '-' && kept.empty())) {
            kept.push_back(c);
        }
    }
    return kept;
}

}  // namespace

void InputField::SetText(std::string text) {
    _text = Filtered(text, _contentType);
    ShowText();
}

void InputField::SetContentType(ContentType type) {
    _contentType = type;
    SetText(std::move(_text));
}

void InputField::SetTextComponent(Text* label) {
    _textComponent = label != nullptr ? Ref<Text>(label) : Ref<Text>();
    ShowText();
}

void InputField::ShowText() {
    if (Text* label = _textComponent.Get()) {
        label->SetText(_text);
    }
}

void InputField::ActivateInputField() {
    // Focus needs the component, its own flag and the canvas groups above it all to agree.
    _focused = isActiveAndEnabled() && _interactable && CanvasGroup::AllowsInteractionAt(sceneObject());
}

void InputField::DeactivateInputField() {
    if (!_focused) {
        return;
    }
    // Cleared before the listeners run, so one that calls back into this method returns at once
    // instead of raising the event again.
    _focused = false;
    const auto keepAlive = shared_from_this();  // a listener may destroy the field
    _onEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(PointerEventData& data) {
    if (data.button() == PointerEventData::InputButton::Left) {
        ActivateInputField();
    }
}

void InputField::Update() {
    if (_focused && Input::GetKeyDown(KeyCode::Return)) {
        DeactivateInputField();
    }
}

void InputField::Visit(FieldVisitor& visitor) {
    visitor("text", _text);
    visitor("contentType", _contentType,
            {{ContentType::Standard, "Standard"}, {ContentType::IntegerNumber, "IntegerNumber"}});
    visitor("interactable", _interactable);
    visitor("textComponent", _textComponent);
    // Filtering waits until the end because the text is visited before the content type that
    // decides what is kept.
    _text = Filtered(_text, _contentType);
}

}  // namespace Engine

ZELVANE_REGISTER_COMPONENT(Engine::InputField)
