#pragma once

#include <memory>

#include "engine/Physics/Collider.h"

namespace Engine {

// A sphere of `radius` around `center`; the radius scales with the largest axis of the object's
// scale.
class SphereCollider final : public Collider {
public:
    SphereCollider() = default;

    float radius() const noexcept { return _radius; }
    // Negative values count as their absolute value.
    void SetRadius(float radius);

    void Visit(FieldVisitor& visitor) override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

private:
    float _radius = 0.5f;
};

}  // namespace Engine
