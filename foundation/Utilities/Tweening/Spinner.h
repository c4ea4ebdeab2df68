#pragma once

#include <memory>

#include "engine/Math/Vector3.h"
#include "engine/Motion/Tweening/Tween.h"
#include "engine/Scene/Component.h"

namespace Utilities::Tweening {

// A steady spin about `axis` at `speed` degrees per second: the local rotation is set to
// the rotation of the current angle about the axis (replacing what it was). A positive
// speed turns by negative angles. With speed 0 there is nothing to turn: no tween is built.
class Spinner final : public ::Engine::Component {
public:
    ::Engine::Vector3 axis;
    float speed = 0.0f;

    void SetAngle(float angle);
    const std::shared_ptr<::Engine::Tweening::Tween>& tween() const { return _tween; }

    // The editor's gizmo pass while selected: the axis, turned by the parent's rotation, as a
    // green line of length 1 from the object's position.
    void DrawGizmosSelected() const;

    void Visit(::Engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<::Engine::Tweening::Tween> _tween;
};

}  // namespace Utilities::Tweening
