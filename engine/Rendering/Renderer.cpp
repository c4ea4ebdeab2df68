/*
 * Passes the colour that renderers share to a field visitor.
 */
#include "engine/Rendering/Renderer.h"

#include "engine/Serialization/FieldVisitor.h"

namespace Engine {

void Renderer::VisitRendererFields(FieldVisitor& visitor) {
    visitor("color", _color);
}

}  // namespace Engine
