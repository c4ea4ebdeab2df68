/*
 * Blends two lenses field by field and shows the fields to a visitor by name.
 */
#include "engine/Rendering/LensSettings.h"

#include "engine/Math/Mathf.h"
#include "engine/Serialization/FieldVisitor.h"

namespace Engine {

LensSettings LensSettings::Lerp(const LensSettings& a, const LensSettings& b, float t) {
    // The braces fill by position, so this order must match the declaration.
    return {Mathf::Lerp(a.fieldOfView, b.fieldOfView, t), Mathf::Lerp(a.nearClipPlane, b.nearClipPlane, t),
            Mathf::Lerp(a.farClipPlane, b.farClipPlane, t)};
}

void LensSettings::Visit(FieldVisitor& visitor) {
    visitor("fieldOfView", fieldOfView);
    visitor("nearClipPlane", nearClipPlane);
    visitor("farClipPlane", farClipPlane);
}

}  // namespace Engine
