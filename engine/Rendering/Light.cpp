/*
 * Keeps a light's intensity from going negative and takes its direction from the transform.
 */
#include "engine/Rendering/Light.h"

#include "engine/Math/Mathf.h"
#include "engine/Scene/Transform.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"

namespace Engine {

void Light::SetIntensity(float intensity) {
    _intensity = Mathf::Max(intensity, 0.0f);
}

Vector3 Light::direction() const {
    return transform().forward();
}

void Light::Visit(FieldVisitor& visitor) {
    visitor("color", _color);
    visitor("intensity", _intensity);
    // The visitor may have written the field directly, so it goes through the setter's limit.
    SetIntensity(_intensity);
}

}  // namespace Engine

ZELVANE_REGISTER_COMPONENT(Engine::Light)
