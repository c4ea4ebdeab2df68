/*
 * Keeps a collider layout attached to a pose that may move, turn and scale. The constructor
 * records the layout's offset in the pose's own frame, and each follow rebuilds the layout from
 * that record and the current pose, so rounding errors do not pile up from step to step. After
 * Dispose, following does nothing.
 */
#include "game/Scripts/Obstacle/Physics/ObstaclePhysicsController.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"

namespace KalvoraGames::Zelvane {

namespace {

// A scale ratio component that does not divide by zero.
float Ratio(float value, float origin) {
    // An origin of 2 and a value of 3 give 1.5; a zero origin gives 1, which leaves that axis at
    // its authored size.
    return origin == 0.0f ? 1.0f : value / origin;
}

Engine::Vector3 Ratio(const Engine::Vector3& value, const Engine::Vector3& origin) {
    return {Ratio(value.x, origin.x), Ratio(value.y, origin.y), Ratio(value.z, origin.z)};
}

}  // namespace

ObstaclePhysicsController::ObstaclePhysicsController(
    std::shared_ptr<ISceneObjectPoolService> sceneObjectPoolService, ObstaclePhysicsLayout& layout,
    std::shared_ptr<const ITransformReference> transformReference, bool atReferencePose)
    : _sceneObjectPoolService(std::move(sceneObjectPoolService)),
      _layout(&layout),
      _transformReference(std::move(transformReference)),
      _colliders(layout.GetColliders()) {
    const Engine::Vector3 position = _transformReference->Position();
    const Engine::Quaternion rotation = Engine::Quaternion::Normalize(_transformReference->Rotation());
    _originScale = _transformReference->Scale();
    Engine::Transform& transform = layout.transform();
    _layoutLocalScale = transform.localScale();
    // A pooled layout skips this: _followed stays false, so its first follow places it even if the
    // pose has not changed.
    if (!atReferencePose) {
        const Engine::Quaternion inverse = Engine::Quaternion::Inverse(rotation);
        // With the layout at x 5 and an unturned pose at x 3 the offset is 2; if the pose's scale
        // later doubles, the layout goes to 3 + 2 * 2 = 7.
        _offsetPosition = inverse * (transform.position() - position);
        _offsetRotation = inverse * transform.rotation();
        // Placed layouts already stand where the pose says.
        _lastPosition = position;
        // Kept as read, not normalized, because the follow compares it with the raw rotation.
        _lastRotation = _transformReference->Rotation();
        _lastScale = _originScale;
        _followed = true;
    }
}

void ObstaclePhysicsController::FollowTransformReference() {
    ObstaclePhysicsLayout* layout = _layout.Get();
    if (layout == nullptr) {
        return;
    }
    const Engine::Vector3 position = _transformReference->Position();
    const Engine::Quaternion rotation = _transformReference->Rotation();
    const Engine::Vector3 scale = _transformReference->Scale();
    if (_followed && position == _lastPosition && rotation == _lastRotation && scale == _lastScale) {
        return;
    }
    _followed = true;
    _lastPosition = position;
    _lastRotation = rotation;
    _lastScale = scale;

    const Engine::Quaternion unit = Engine::Quaternion::Normalize(rotation);
    const Engine::Vector3 ratio = Ratio(scale, _originScale);
    Engine::Transform& transform = layout->transform();
    // The offset is scaled in the pose's frame before it is turned; the other order would stretch
    // it along the wrong axes when the scale is uneven.
    transform.SetPositionAndRotation(position + unit * Engine::Vector3::Scale(_offsetPosition, ratio),
                                     unit * _offsetRotation);
    transform.SetLocalScale(Engine::Vector3::Scale(_layoutLocalScale, ratio));
}

void ObstaclePhysicsController::Dispose() {
    ObstaclePhysicsLayout* layout = _layout.Get();
    // Cleared before the pool is called, so a second Dispose finds null and returns.
    _layout = nullptr;
    if (layout == nullptr || _sceneObjectPoolService == nullptr) {
        return;
    }
    static_cast<void>(_sceneObjectPoolService->TryReturnToPool(layout->sceneObject().SharedFromThis()));
}

}  // namespace KalvoraGames::Zelvane
