#pragma once

#include <memory>

#include "engine/Math/Vector3.h"
#include "engine/Physics/Collider.h"

namespace Engine {

// A box of `size` (local units, scaled by the object) around `center`, aligned with the object.
class BoxCollider final : public Collider {
public:
    BoxCollider() = default;

    const Vector3& size() const noexcept { return _size; }
    // Negative components count as their absolute value.
    void SetSize(const Vector3& size);

    void Visit(FieldVisitor& visitor) override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

private:
    Vector3 _size = Vector3::one();
};

}  // namespace Engine
