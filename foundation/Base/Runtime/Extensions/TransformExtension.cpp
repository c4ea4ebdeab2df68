/*
 * Builds path-like names from a transform's ancestors, finds the topmost one, and changes a
 * position one coordinate at a time. Both name builders take their order from one helper that
 * lists the chain root first. The setters read the whole vector, replace one component and write
 * it back.
 */
#include "foundation/Base/Runtime/Extensions/TransformExtension.h"

#include <vector>

namespace KalvoraGames::Base {
namespace {

// The chain includes the transform itself, so it is never empty. Its pointers are borrowed and own
// nothing.
std::vector<const Engine::Transform*> RootDownChain(const Engine::Transform& transform) {
    std::vector<const Engine::Transform*> chain;
    for (const Engine::Transform* t = &transform; t != nullptr; t = t->parent()) {
        // Parents are met from the leaf up, so inserting at the front turns the order round: for
        // A/B/C the chain grows as C, BC, ABC.
        chain.insert(chain.begin(), t);
    }
    return chain;
}

}  // namespace

std::string TransformExtension::BuildHierarchyName(const Engine::SceneObject& sceneObject,
                                                   std::string_view separator) {
    std::string name;
    // A flag, not a test for an empty name, so that a root with an empty name still gets a
    // separator after it.
    bool first = true;
    for (const Engine::Transform* t : RootDownChain(sceneObject.transform())) {
        if (!first) {
            name += separator;
        }
        first = false;
        name += t->sceneObject().name();
    }
    return name;
}

std::string TransformExtension::FullTransformName(const Engine::Transform& transform) {
    std::string name;
    for (const Engine::Transform* t : RootDownChain(transform)) {
        name += '/';
        name += t->sceneObject().name();
    }
    return name;
}

Engine::Transform* TransformExtension::GetTopParent(const Engine::Transform& transform) {
    // Starting at the parent keeps a root from being returned as its own top parent.
    Engine::Transform* top = transform.parent();
    while (top != nullptr && top->parent() != nullptr) {
        top = top->parent();
    }
    return top;
}

void TransformExtension::SetLocalPositionX(Engine::Transform& transform, float x) {
    Engine::Vector3 p = transform.localPosition();
    p.x = x;
    transform.SetLocalPosition(p);
}

void TransformExtension::SetLocalPositionY(Engine::Transform& transform, float y) {
    Engine::Vector3 p = transform.localPosition();
    p.y = y;
    transform.SetLocalPosition(p);
}

void TransformExtension::SetLocalPositionZ(Engine::Transform& transform, float z) {
    Engine::Vector3 p = transform.localPosition();
    p.z = z;
    transform.SetLocalPosition(p);
}

void TransformExtension::SetGlobalPositionX(Engine::Transform& transform, float x) {
    Engine::Vector3 p = transform.position();
    p.x = x;
    transform.SetPosition(p);
}

void TransformExtension::SetGlobalPositionY(Engine::Transform& transform, float y) {
    Engine::Vector3 p = transform.position();
    p.y = y;
    transform.SetPosition(p);
}

void TransformExtension::SetGlobalPositionZ(Engine::Transform& transform, float z) {
    Engine::Vector3 p = transform.position();
    p.z = z;
    transform.SetPosition(p);
}

}  // namespace KalvoraGames::Base
