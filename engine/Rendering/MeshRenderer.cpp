/*
 * Finds the mesh through the MeshFilter on the same object and derives its local and world boxes.
 * The filter is looked up on each call, so a swapped mesh shows up at once.
 */
#include "engine/Rendering/MeshRenderer.h"

#include "engine/Rendering/Mesh.h"
#include "engine/Rendering/MeshFilter.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Serialization/ComponentRegistry.h"

namespace Engine {

Mesh* MeshRenderer::mesh() const {
    if (!isAttached()) {
        return nullptr;
    }
    auto* filter = GetComponent<MeshFilter>();
    return filter != nullptr ? filter->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::localBounds() const {
    const Mesh* shown = mesh();
    return shown != nullptr ? shown->bounds() : Bounds();
}

Bounds MeshRenderer::bounds() const {
    const Mesh* shown = mesh();
    if (shown == nullptr) {
        return Bounds(isAttached() ? transform().position() : Vector3::zero(), Vector3::zero());
    }
    const Bounds local = shown->bounds();
    const Vector3 min = local.min();
    const Vector3 max = local.max();
    const Transform& pose = transform();
    // Starts from the min corner, as a default box could pull in a point outside the mesh. Bits 0,
    // 1 and 2 of the counter then pick max over min for x, y and z: corner 5 is (max.x, min.y,
    // max.z).
    Bounds world(pose.TransformPoint(min), Vector3::zero());
    for (int corner = 1; corner < 8; ++corner) {
        const Vector3 point((corner & 1) != 0 ? max.x : min.x, (corner & 2) != 0 ? max.y : min.y,
                            (corner & 4) != 0 ? max.z : min.z);
        world.Encapsulate(pose.TransformPoint(point));
    }
    return world;
}

void MeshRenderer::Visit(FieldVisitor& visitor) {
    VisitRendererFields(visitor);
}

}  // namespace Engine

ZELVANE_REGISTER_COMPONENT(Engine::MeshRenderer)
