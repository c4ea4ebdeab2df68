/*
 * Supplies the stock way to create and remove scene objects behind the ISceneObjectFactory
 * interface, so code that holds the interface can be given another implementation. The overloads
 * differ only in how the copy is placed.
 */
#pragma once

#include "framework/pooling/Runtime/ISceneObjectFactory.h"

namespace KalvoraGames::Pooling {

// The engine's Instantiate and (end-of-frame) Destroy.
class DefaultSceneObjectFactory : public ISceneObjectFactory {
public:
    std::shared_ptr<Engine::SceneObject> Instantiate(const Engine::SceneObject& source) override;
    std::shared_ptr<Engine::SceneObject> Instantiate(const Engine::SceneObject& source,
                                                     Engine::Transform* parent) override;
    // The caller chooses worldPositionStays here; the overload without it passes false.
    std::shared_ptr<Engine::SceneObject> Instantiate(const Engine::SceneObject& source,
                                                     Engine::Transform* parent,
                                                     bool worldPositionStays) override;
    std::shared_ptr<Engine::SceneObject> Instantiate(const Engine::SceneObject& source,
                                                     const Engine::Vector3& position,
                                                     const Engine::Quaternion& rotation,
                                                     Engine::Transform* parent) override;
    // Since destruction waits for the end of the frame, the object still exists when this returns.
    void Destroy(Engine::SceneObject& object) override;
};

}  // namespace KalvoraGames::Pooling
