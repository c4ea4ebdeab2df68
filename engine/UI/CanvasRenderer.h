#pragma once

#include <memory>

#include "engine/Rendering/Material.h"
#include "engine/Scene/Component.h"

namespace Engine {

// Draws the UI element of its object with a material of its own instead of the plain
// look, so a shader can shape it from named float inputs (a gauge's "_FillAmount"). Each
// instance, clones included, has its own material: setting a value changes this element
// only. Without a material (none authored or set) the element draws as usual.
class CanvasRenderer final : public Component {
public:
    // The material, or null.
    Material* GetMaterial() const noexcept { return _material.get(); }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    void Visit(FieldVisitor& visitor) override;

private:
    std::shared_ptr<Material> _material;
};

}  // namespace Engine
