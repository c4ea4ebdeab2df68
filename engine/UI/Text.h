#pragma once

#include <string>
#include <utility>

#include "engine/Math/Color.h"
#include "engine/UI/RaycastTarget.h"
#include "engine/UI/TextAnchor.h"

namespace Engine {

// A UI label: a line (or lines) of text drawn in the object's RectTransform with a font size in
// canvas units, a colour and an alignment. Like every visible element it can take pointer hits;
// labels usually leave raycastTarget off.
class Text : public RaycastTarget {
public:
    const std::string& text() const noexcept { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    int fontSize() const noexcept { return _fontSize; }
    // Sizes below 1 count as 1.
    void SetFontSize(int size) { _fontSize = size < 1 ? 1 : size; }
    const Color& color() const noexcept { return _color; }
    void SetColor(const Color& color) { _color = color; }
    TextAnchor alignment() const noexcept { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }

    void Visit(FieldVisitor& visitor) override;

private:
    std::string _text;
    int _fontSize = 14;
    Color _color{0.196f, 0.196f, 0.196f, 1.0f};
    TextAnchor _alignment = TextAnchor::UpperLeft;
};

}  // namespace Engine
