#pragma once

#include "engine/Math/Bounds.h"
#include "engine/Math/Color.h"
#include "engine/Scene/Component.h"

namespace Engine {

// Base of the components that put something into the picture. A renderer draws while it is
// enabled on an active object; its colour is the material colour (white by default).
class Renderer : public Component {
public:
    const Color& color() const noexcept { return _color; }
    void SetColor(const Color& color) { _color = color; }

    // The box around what it draws, in world space.
    virtual Bounds bounds() const = 0;

protected:
    // The fields every renderer authors; subclasses call it from their Visit.
    void VisitRendererFields(FieldVisitor& visitor);

private:
    Color _color = Color::white();
};

}  // namespace Engine
