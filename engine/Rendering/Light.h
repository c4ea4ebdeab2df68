#pragma once

#include "engine/Math/Color.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Component.h"

namespace Engine {

// A directional light (the sun): it shines along its object's forward (+z) with its colour
// times its intensity. The renderer lights meshes with the first enabled light on an active
// object; without one, meshes get ambient light only.
class Light final : public Component {
public:
    const Color& color() const noexcept { return _color; }
    void SetColor(const Color& color) { _color = color; }
    // 0 or more (negative values are stored as 0).
    float intensity() const noexcept { return _intensity; }
    void SetIntensity(float intensity);
    // The direction the light travels, in world space (unit length).
    Vector3 direction() const;

    void Visit(FieldVisitor& visitor) override;

private:
    Color _color = Color::white();
    float _intensity = 1.0f;
};

}  // namespace Engine
