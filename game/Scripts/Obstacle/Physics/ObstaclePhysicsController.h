#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "game/Scripts/Obstacle/Physics/IObstaclePhysicsController.h"
#include "game/Scripts/Obstacle/Physics/ObstaclePhysicsLayout.h"
#include "game/Scripts/Pool/ISceneObjectPoolService.h"
#include "game/Scripts/TransformReference/ITransformReference.h"

namespace KalvoraGames::Zelvane {

// One obstacle's colliders over a physics layout, placed in the level or taken from the pool.
//
// The layout keeps the place it had relative to the obstacle's pose when the controller was
// made (a pooled layout: the pose itself), and FollowTransformReference carries it along when
// an animation moves, turns or scales the pose. A pose that has not changed since the last
// follow moves nothing, so static obstacles never touch their colliders.
class ObstaclePhysicsController final : public IObstaclePhysicsController {
public:
    // atReferencePose: the layout stands at the reference's pose (pooled layouts); else it
    // keeps its authored offset from it (layouts placed in the level).
    ObstaclePhysicsController(std::shared_ptr<ISceneObjectPoolService> sceneObjectPoolService,
                              ObstaclePhysicsLayout& layout,
                              std::shared_ptr<const ITransformReference> transformReference,
                              bool atReferencePose);
    ~ObstaclePhysicsController() override = default;

    const std::vector<const Engine::Collider*>& Colliders() const override { return _colliders; }
    Engine::Vector3 Position() const override { return _transformReference->Position(); }
    Engine::Quaternion Rotation() const override { return _transformReference->Rotation(); }
    void FollowTransformReference() override;

    // Null once disposed or destroyed.
    ObstaclePhysicsLayout* Layout() const { return _layout.Get(); }
    // Offers a pooled layout back to the pool (a placed one stays) and forgets it.
    void Dispose() override;

private:
    std::shared_ptr<ISceneObjectPoolService> _sceneObjectPoolService;
    Engine::Ref<ObstaclePhysicsLayout> _layout;
    std::shared_ptr<const ITransformReference> _transformReference;
    std::vector<const Engine::Collider*> _colliders;

    // The layout in the frame of the pose it was made at.
    Engine::Vector3 _offsetPosition;
    Engine::Quaternion _offsetRotation = Engine::Quaternion::identity();
    Engine::Vector3 _layoutLocalScale = Engine::Vector3::one();
    Engine::Vector3 _originScale = Engine::Vector3::one();
    // The pose at the last follow.
    Engine::Vector3 _lastPosition;
    Engine::Quaternion _lastRotation = Engine::Quaternion::identity();
    Engine::Vector3 _lastScale;
    bool _followed = false;
};

}  // namespace KalvoraGames::Zelvane
