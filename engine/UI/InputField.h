#pragma once

#include <cstdint>
#include <string>

#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/UI/IPointerClickHandler.h"
#include "engine/UI/Text.h"
#include "engine/UI/UIEvent.h"

namespace Engine {

// A one-line text entry. Its text is kept to what the content type allows: with
// IntegerNumber only digits, after at most one leading '-'; other characters are dropped.
// A click on it (while interactable, as a Button) starts editing; editing ends when Return
// is pressed or DeactivateInputField is called, and raises onEndEdit with the text.
// The text shown is written to the textComponent label when one is set.
class InputField final : public Component, public IPointerClickHandler {
public:
    enum class ContentType : std::uint8_t { Standard, IntegerNumber };

    const std::string& text() const noexcept { return _text; }
    void SetText(std::string text);
    ContentType contentType() const noexcept { return _contentType; }
    // Filters the current text again.
    void SetContentType(ContentType type);
    bool interactable() const noexcept { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    Text* textComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* label);

    bool isFocused() const noexcept { return _focused; }
    void ActivateInputField();
    // Ends editing (raising onEndEdit) when editing.
    void DeactivateInputField();

    UIEvent<const std::string&>& onEndEdit() noexcept { return _onEndEdit; }

    void OnPointerClick(PointerEventData& data) override;
    void Visit(FieldVisitor& visitor) override;

protected:
    void OnDisable() override { DeactivateInputField(); }
    void Update() override;

private:
    void ShowText();

    std::string _text;
    ContentType _contentType = ContentType::Standard;
    bool _interactable = true;
    Ref<Text> _textComponent;
    bool _focused = false;
    UIEvent<const std::string&> _onEndEdit;
};

}  // namespace Engine
