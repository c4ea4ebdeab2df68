/*
 * Passes a label's fields to a visitor and keeps the font size at 1 or more.
 */
#include "engine/UI/Text.h"

#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"

namespace Engine {

void Text::Visit(FieldVisitor& visitor) {
    RaycastTarget::Visit(visitor);
    visitor("text", _text);
    visitor("fontSize", _fontSize);
    // A visitor can write the field without going through SetFontSize.
    if (_fontSize < 1) {
        _fontSize = 1;
    }
    visitor("color", _color);
    VisitTextAnchor(visitor, "alignment", _alignment);
}

}  // namespace Engine

ZELVANE_REGISTER_COMPONENT(Engine::Text)
