#pragma once

#include <cstdint>

#include "engine/Core/Ref.h"
#include "engine/Math/Vector3.h"
#include "engine/Rendering/LensSettings.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Transform.h"

namespace Engine {

// A placement for the real camera: its object's world pose and a lens. A CameraBrain puts
// its camera at the live virtual camera - the enabled one of highest priority, ties going
// to the one enabled most recently - and blends when the live one changes.
//
// Optional targets, applied to this object's transform each LateUpdate (before the brain
// reads it): with `follow` the position becomes follow.position + follow.rotation *
// followOffset; with `lookAt` the rotation turns to face the target (world up as up).
// Without targets the transform is left as code or content put it.
class VirtualCamera final : public Component {
public:
    // LateUpdate runs after the game's own late work and before the brain's.
    static constexpr int kExecutionOrder = 1'000'000;

    VirtualCamera() = default;
    ~VirtualCamera() override;

    // Of the enabled virtual cameras on active objects, the one of highest priority, the most
    // recently activated among equals; null when there is none. Allocates nothing.
    static VirtualCamera* highestPriorityCamera();

    int priority() const noexcept { return _priority; }
    void SetPriority(int priority) { _priority = priority; }

    const LensSettings& lens() const noexcept { return _lens; }
    LensSettings& lens() noexcept { return _lens; }
    void SetLens(const LensSettings& lens) { _lens = lens; }
    float fieldOfView() const noexcept { return _lens.fieldOfView; }
    void SetFieldOfView(float degrees) { _lens.fieldOfView = degrees; }

    Transform* follow() const { return _follow.Get(); }
    void SetFollow(Transform* target) { _follow = Ref<Transform>(target); }
    Transform* lookAt() const { return _lookAt.Get(); }
    void SetLookAt(Transform* target) { _lookAt = Ref<Transform>(target); }
    // In the follow target's frame.
    const Vector3& followOffset() const noexcept { return _followOffset; }
    void SetFollowOffset(const Vector3& offset) { _followOffset = offset; }

    // Increases each time a virtual camera is enabled; 0 before this one ever was.
    std::uint64_t activationSequence() const noexcept { return _activationSequence; }

    // Moves the transform onto the targets now (the LateUpdate step).
    void ApplyTargets();

    int ExecutionOrder() const override { return kExecutionOrder; }
    void Visit(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Unregister();

    int _priority = 10;
    LensSettings _lens;
    Ref<Transform> _follow;
    Ref<Transform> _lookAt;
    Vector3 _followOffset;
    std::uint64_t _activationSequence = 0;
};

}  // namespace Engine
