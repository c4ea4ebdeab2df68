#pragma once

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "game/Scripts/TransformReference/ITransformReference.h"

namespace KalvoraGames::Zelvane {

// A raw pose with one writer (a physics controller, a track follower, an animation
// controller) and any number of readers. A new pose is all zeros, rotation included,
// until its creator sets it.
class TransformReference final : public ITransformReference {
public:
    TransformReference() = default;
    TransformReference(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                       const Engine::Vector3& scale)
        : _position(position), _rotation(rotation), _scale(scale) {}

    Engine::Vector3 Position() const override { return _position; }
    Engine::Quaternion Rotation() const override { return _rotation; }
    Engine::Vector3 Scale() const override { return _scale; }
    void SetPosition(const Engine::Vector3& position) { _position = position; }
    void SetRotation(const Engine::Quaternion& rotation) { _rotation = rotation; }
    void SetScale(const Engine::Vector3& scale) { _scale = scale; }

private:
    Engine::Vector3 _position = Engine::Vector3::zero();
    Engine::Quaternion _rotation{0.0f, 0.0f, 0.0f, 0.0f};
    Engine::Vector3 _scale = Engine::Vector3::zero();
};

}  // namespace KalvoraGames::Zelvane
