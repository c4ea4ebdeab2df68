#pragma once

#include <memory>

#include "engine/Rendering/Mesh.h"
#include "engine/Rendering/PrimitiveType.h"
#include "engine/Scene/Component.h"

namespace Engine {

// Gives its object a mesh for the MeshRenderer beside it. Content names a built-in shape
// ("primitive": "Cube"); code may set any mesh. Built-in shapes are shared between filters;
// mesh() swaps in a private copy the first time it is called, so editing it changes this
// filter alone (the filter then counts as having a custom mesh). Custom meshes are not
// authored fields: a clone of the object gets the built-in shape only.
class MeshFilter final : public Component {
public:
    // The mesh shown; null when there is none.
    std::shared_ptr<Mesh> sharedMesh() const { return _mesh; }
    // A custom mesh (primitive() becomes None).
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    // This filter's own copy of its mesh (made on the first call); null without a mesh.
    std::shared_ptr<Mesh> mesh();
    void SetMesh(std::shared_ptr<Mesh> mesh) { SetSharedMesh(std::move(mesh)); }

    PrimitiveType primitive() const noexcept { return _primitive; }
    // The shared built-in mesh of that shape (None: no mesh).
    void SetPrimitive(PrimitiveType type);

    void Visit(FieldVisitor& visitor) override;

private:
    PrimitiveType _primitive = PrimitiveType::None;
    std::shared_ptr<Mesh> _mesh;
    bool _ownsCopy = false;
};

}  // namespace Engine
