/*
 * Clones and destroys object trees and lists the objects of the loaded scenes, leaving changes to
 * the world to SceneWorld. Cloning runs in two steps: CloneTree copies the tree, then Place sets
 * pose and parent before activating the result. The searches in the header build on
 * AllSceneObjects, which returns plain pointers that do not keep the objects alive.
 */
#include "engine/Scene/ObjectOperations.h"

#include <unordered_map>

#include "engine/Core/Exception.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneWorld.h"

namespace Engine {
namespace {

// Adds a parent before its children. An inactive object ends the descent, since nothing below it
// can be active in the hierarchy.
void Collect(SceneObject& object, bool includeInactive, std::vector<SceneObject*>& out) {
    if (!includeInactive && !object.activeInHierarchy()) {
        return;
    }
    out.push_back(&object);
    for (int i = 0; i < object.transform().childCount(); ++i) {
        Collect(object.transform().GetChild(i).sceneObject(), includeInactive, out);
    }
}

void CollectScene(const Scene& scene, bool includeInactive, std::vector<SceneObject*>& out) {
    for (const auto& root : scene.GetRootGameObjects()) {
        Collect(*root, includeInactive, out);
    }
}

// Places the clone's root and lets its lifecycle begin.
std::shared_ptr<SceneObject> Place(const SceneObject& original, std::shared_ptr<SceneObject> clone,
                                   Transform* parent, bool worldPositionStays) {
    Transform& source = original.transform();
    Transform& target = clone->transform();
    // A clone without a parent takes the world pose: an original at local (1,0,0) under an
    // unrotated, unscaled parent at (10,0,0) gives a root at (11,0,0). Writing the world scale as
    // local scale relies on the clone having no parent yet.
    if (parent == nullptr || worldPositionStays) {
        target.SetPosition(source.position());
        target.SetRotation(source.rotation());
        target.SetLocalScale(source.lossyScale());
        if (parent != nullptr) {
            target.SetParent(parent, true);
        }
    } else {
        target.SetLocalPosition(source.localPosition());
        target.SetLocalRotation(source.localRotation());
        target.SetLocalScale(source.localScale());
        target.SetParent(parent, false);
    }
    // Comes last so that Awake and OnEnable find the pose and parent set above.
    SceneWorld::Instance().Activate(*clone);
    return clone;
}

}  // namespace

std::shared_ptr<SceneObject> Instantiate(const SceneObject& original, Transform* parent,
                                         bool worldPositionStays) {
    // Checked before cloning, so a refused call leaves no stray copy behind.
    if (parent != nullptr && parent->IsDestroyed()) {
        throw ArgumentException("Instantiate: the parent for a clone of '" + original.name() +
                                "' is destroyed");
    }
    return Place(original, SceneWorld::Instance().CloneTree(original), parent, worldPositionStays);
}

Component* InstantiateComponent(const Component& original, Transform* parent, bool worldPositionStays) {
    if (parent != nullptr && parent->IsDestroyed()) {
        throw ArgumentException("Instantiate: the parent for a clone of '" + original.name() +
                                "' is destroyed");
    }
    // CloneTree fills this with the clone's counterpart of each original, which is how the
    // matching component is found even when the object has several of the same type.
    std::unordered_map<const Object*, std::shared_ptr<Object>> counterparts;
    const SceneObject& source = original.sceneObject();
    auto clone = SceneWorld::Instance().CloneTree(source, &counterparts);
    Place(source, clone, parent, worldPositionStays);
    auto it = counterparts.find(&original);
    return it != counterparts.end() ? dynamic_cast<Component*>(it->second.get()) : nullptr;
}

std::shared_ptr<SceneObject> Instantiate(const SceneObject& original, const Vector3& position,
                                         const Quaternion& rotation, Transform* parent) {
    // Passing true keeps the original's world scale under the new parent; the copied position and
    // rotation are replaced on the next line.
    auto clone = Instantiate(original, parent, true);
    clone->transform().SetPositionAndRotation(position, rotation);
    return clone;
}

void Destroy(Object* object) {
    if (object != nullptr) {
        SceneWorld::Instance().DestroyLater(*object);
    }
}

void DestroyImmediate(Object* object) {
    if (object != nullptr) {
        SceneWorld::Instance().DestroyNow(*object);
    }
}

std::vector<SceneObject*> AllSceneObjects(bool includeInactive) {
    std::vector<SceneObject*> objects;
    SceneWorld& world = SceneWorld::Instance();
    for (const auto& scene : world.scenes()) {
        CollectScene(*scene, includeInactive, objects);
    }
    // This scene is held apart from scenes(), so it needs its own pass and its objects come last.
    if (Scene* keep = world.dontDestroyOnLoadScene()) {
        CollectScene(*keep, includeInactive, objects);
    }
    return objects;
}

}  // namespace Engine
