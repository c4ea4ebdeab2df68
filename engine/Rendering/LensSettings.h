#pragma once

namespace Engine {

class FieldVisitor;

// What a virtual camera asks of the real camera's lens. Distances in world units, the field
// of view vertical in degrees.
struct LensSettings {
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.1f;
    float farClipPlane = 5000.0f;

    // Component-wise linear blend, t clamped to 0..1.
    static LensSettings Lerp(const LensSettings& a, const LensSettings& b, float t);

    void Visit(FieldVisitor& visitor);
};

}  // namespace Engine
