/*
 * Blends one source pose between its last two snapshots and writes the result into a separate
 * pose. TakeSnapshot moves the pair along, Interpolate reads it, and Set makes both halves equal
 * so that no blend runs across a jump. The source is only read here.
 */
#include "game/Scripts/Interpolation/InterpolationController.h"

#include <algorithm>

namespace KalvoraGames::Zelvane {

InterpolationController::InterpolationController(
    std::shared_ptr<const ITransformReference> transformReference)
    : _transformReference(std::move(transformReference)),
      _interpolatedTransformReference(std::make_shared<TransformReference>(
          _transformReference->Position(), _transformReference->Rotation(), _transformReference->Scale())) {
    _state = EState::Inited;
    _currentTransformData = Snapshot();
    // Equal halves make an Interpolate before the first fixed step return the starting pose.
    _previousTransformData = _currentTransformData;
}

TransformData InterpolationController::Snapshot() const {
    return TransformData(_transformReference->Position(), _transformReference->Rotation(),
                         _transformReference->Scale());
}

void InterpolationController::TakeSnapshot() {
    if (_state != EState::Inited) {
        return;
    }
    // The shift must come first; otherwise the older pose would be lost and both halves would be
    // equal.
    _previousTransformData = _currentTransformData;
    _currentTransformData = Snapshot();
}

void InterpolationController::Interpolate(float factor) {
    if (_state != EState::Inited) {
        return;
    }
    // A late fixed step can push the factor above 1. Clamping 1.3 to 1 holds the pose at the
    // newest snapshot instead of running past it. Between x = 2 and x = 6, a factor of 0.25 gives
    // 3.
    const float t = std::clamp(factor, 0.0f, 1.0f);
    const auto& previous = _previousTransformData;
    const auto& current = _currentTransformData;
    _interpolatedTransformReference->SetPosition(previous.Position() +
                                                 (current.Position() - previous.Position()) * t);
    _interpolatedTransformReference->SetRotation(
        Engine::Quaternion::Slerp(previous.Rotation(), current.Rotation(), t));
    _interpolatedTransformReference->SetScale(previous.Scale() + (current.Scale() - previous.Scale()) * t);
}

void InterpolationController::Set(std::optional<Engine::Vector3> position,
                                  std::optional<Engine::Quaternion> rotation,
                                  std::optional<Engine::Vector3> scale) {
    if (position) {
        _interpolatedTransformReference->SetPosition(*position);
    }
    if (rotation) {
        _interpolatedTransformReference->SetRotation(*rotation);
    }
    if (scale) {
        _interpolatedTransformReference->SetScale(*scale);
    }
    // Read from the source, not from the arguments, so a part not passed in also jumps to the
    // source value at the next Interpolate.
    _currentTransformData = Snapshot();
    _previousTransformData = _currentTransformData;
}

}  // namespace KalvoraGames::Zelvane
