#include "engine/UI/CanvasRenderer.h"

#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"

namespace Engine {

void CanvasRenderer::Visit(FieldVisitor& visitor) {
    // The material is an optional struct of its own: a clone gets a new material with the
    // same values, and a null in content clears it.
    bool present = _material != nullptr;
    if (!visitor.BeginOptional("material", present)) {
        return;
    }
    if (!present) {
        _material.reset();
    } else {
        if (!_material) {
            _material = std::make_shared<Material>();
        }
        if (visitor.BeginStruct(nullptr)) {
            _material->Visit(visitor);
            visitor.EndStruct();
        }
    }
    visitor.EndOptional();
}

}  // namespace Engine

ZELVANE_REGISTER_COMPONENT(Engine::CanvasRenderer)
