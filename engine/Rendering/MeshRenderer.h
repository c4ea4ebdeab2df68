#pragma once

#include "engine/Rendering/Renderer.h"

namespace Engine {

class Mesh;

// Draws the mesh of the MeshFilter on its object in its colour.
class MeshRenderer final : public Renderer {
public:
    // The filter's mesh, or null.
    Mesh* mesh() const;
    // The mesh's bounds in its own space; an empty box at the origin without a mesh.
    Bounds localBounds() const;
    // The box around the transformed mesh bounds; an empty box at the object's position
    // without a mesh.
    Bounds bounds() const override;

    void Visit(FieldVisitor& visitor) override;
};

}  // namespace Engine
