/*
 * Forwards each pooling request straight to the engine's free functions and holds no state, so
 * ownership of a new object passes to the caller through the returned shared_ptr.
 */
#include "framework/pooling/Runtime/DefaultImplementaitons/DefaultSceneObjectFactory.h"

#include "engine/Scene/ObjectOperations.h"

namespace KalvoraGames::Pooling {

std::shared_ptr<Engine::SceneObject> DefaultSceneObjectFactory::Instantiate(
    const Engine::SceneObject& source) {
    return Engine::Instantiate(source);
}

std::shared_ptr<Engine::SceneObject> DefaultSceneObjectFactory::Instantiate(const Engine::SceneObject& source,
                                                                            Engine::Transform* parent) {
    // The false is worldPositionStays, making this overload equal to the next one called with
    // false.
    return Engine::Instantiate(source, parent, false);
}

std::shared_ptr<Engine::SceneObject> DefaultSceneObjectFactory::Instantiate(const Engine::SceneObject& source,
                                                                            Engine::Transform* parent,
                                                                            bool worldPositionStays) {
    return Engine::Instantiate(source, parent, worldPositionStays);
}

std::shared_ptr<Engine::SceneObject> DefaultSceneObjectFactory::Instantiate(
    const Engine::SceneObject& source, const Engine::Vector3& position, const Engine::Quaternion& rotation,
    Engine::Transform* parent) {
    // Qualified with Engine:: because the unqualified name would find this class's own overloads.
    return Engine::Instantiate(source, position, rotation, parent);
}

void DefaultSceneObjectFactory::Destroy(Engine::SceneObject& object) {
    // The engine function takes a pointer; the reference parameter means there is an object to
    // pass.
    Engine::Destroy(&object);
}

}  // namespace KalvoraGames::Pooling
