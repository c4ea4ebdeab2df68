/*
 * Tracks which mesh an object shows and whether this filter owns it. SetSharedMesh and
 * SetPrimitive both clear _ownsCopy, so the next mesh() call copies again; Visit goes through
 * SetPrimitive to turn a shape that was read into its mesh.
 */
#include "engine/Rendering/MeshFilter.h"

#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"

namespace Engine {

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    _primitive = PrimitiveType::None;
    _ownsCopy = false;
}

std::shared_ptr<Mesh> MeshFilter::mesh() {
    // A custom mesh from SetSharedMesh is copied as well, because its giver may still hold it.
    if (_mesh && !_ownsCopy) {
        _mesh = _mesh->Copy();
        _primitive = PrimitiveType::None;
        _ownsCopy = true;
    }
    return _mesh;
}

void MeshFilter::SetPrimitive(PrimitiveType type) {
    _primitive = type;
    _mesh = Mesh::SharedPrimitive(type);
    _ownsCopy = false;
}

void MeshFilter::Visit(FieldVisitor& visitor) {
    const PrimitiveType before = _primitive;
    visitor("primitive", _primitive,
            {{PrimitiveType::None, "None"},
             {PrimitiveType::Cube, "Cube"},
             {PrimitiveType::Quad, "Quad"},
             {PrimitiveType::Plane, "Plane"},
             {PrimitiveType::Sphere, "Sphere"}});
    // A reader (load or clone) that names a shape gets its mesh; a custom mesh is kept when
    // nothing changed.
    if (_primitive != before || (_primitive != PrimitiveType::None && !_mesh)) {
        SetPrimitive(_primitive);
    }
}

}  // namespace Engine

ZELVANE_REGISTER_COMPONENT(Engine::MeshFilter)
