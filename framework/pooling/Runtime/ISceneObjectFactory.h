/*
 * Puts cloning and destruction behind an interface, so a pool decides when instances come and go
 * while an implementation decides how. SceneObjectsPool clones a prototype straight under its
 * stash root and calls Destroy when it releases idle instances.
 */
#pragma once

#include <memory>

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"

namespace KalvoraGames::Pooling {

// Creates and destroys a pool's instances.
class ISceneObjectFactory {
public:
    virtual ~ISceneObjectFactory() = default;

    virtual std::shared_ptr<Engine::SceneObject> Instantiate(const Engine::SceneObject& source) = 0;
    // The overload SceneObjectsPool uses, both for a hand-out with no idle instance and for
    // pre-warming.
    virtual std::shared_ptr<Engine::SceneObject> Instantiate(const Engine::SceneObject& source,
                                                             Engine::Transform* parent) = 0;
    virtual std::shared_ptr<Engine::SceneObject> Instantiate(const Engine::SceneObject& source,
                                                             Engine::Transform* parent,
                                                             bool worldPositionStays) = 0;
    virtual std::shared_ptr<Engine::SceneObject> Instantiate(const Engine::SceneObject& source,
                                                             const Engine::Vector3& position,
                                                             const Engine::Quaternion& rotation,
                                                             Engine::Transform* parent) = 0;
    // SceneObjectsPool skips this call for instances that are already destroyed.
    virtual void Destroy(Engine::SceneObject& object) = 0;
};

}  // namespace KalvoraGames::Pooling
