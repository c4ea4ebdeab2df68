#pragma once

#include <memory>

#include "engine/Physics/Collider.h"

namespace Engine {

// A capsule around `center` along one local axis (`direction`: 0 = x, 1 = y, 2 = z): `height` is
// its whole length, caps included, and never less than the diameter. The height scales with the
// object's scale along the axis, the radius with the largest of the other two.
class CapsuleCollider final : public Collider {
public:
    static constexpr int kDirectionX = 0;
    static constexpr int kDirectionY = 1;
    static constexpr int kDirectionZ = 2;

    CapsuleCollider() = default;

    float radius() const noexcept { return _radius; }
    void SetRadius(float radius);
    float height() const noexcept { return _height; }
    void SetHeight(float height);
    int direction() const noexcept { return _direction; }
    // Outside 0..2 is refused with an error (the direction is kept).
    void SetDirection(int direction);

    void Visit(FieldVisitor& visitor) override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = kDirectionY;
};

}  // namespace Engine
