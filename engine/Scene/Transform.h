#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Component.h"

namespace Engine {

class SceneObject;

enum class Space { World, Self };

// Position, rotation and scale of a SceneObject, relative to its parent, and the
// hierarchy: the parent and the ordered children (a Transform owns its children's objects).
// World position, rotation and lossyScale are cached and recomputed from the parent chain
// after any change of this transform or an ancestor, so they are always current. World
// position and direction queries are exact for any parent chain, non-uniform scale included;
// lossyScale (and so a world-pose-keeping SetParent's scale) is exact when rotations and
// non-uniform scales do not mix axes.
class Transform final : public Component {
public:
    Transform();
    ~Transform() override;

    // ---- local pose (relative to the parent) ----
    const Vector3& localPosition() const noexcept { return _localPosition; }
    void SetLocalPosition(const Vector3& position) {
        if (!Identical(position, _localPosition)) {
            _localPosition = position;
            Changed(false);
        }
    }
    const Quaternion& localRotation() const noexcept { return _localRotation; }
    void SetLocalRotation(const Quaternion& rotation);
    const Vector3& localScale() const noexcept { return _localScale; }
    void SetLocalScale(const Vector3& scale) {
        if (!Identical(scale, _localScale)) {
            _localScale = scale;
            Changed(true);
        }
    }
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& euler);
    void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    // ---- world pose ----
    Vector3 position() const {
        EnsureWorld();
        return _worldPosition;
    }
    void SetPosition(const Vector3& position);
    Quaternion rotation() const {
        EnsureRotation();
        return _worldRotation;
    }
    void SetRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& euler);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    // The world scale, read back.
    Vector3 lossyScale() const {
        if (_scaleStale) {
            RefreshScale();
        }
        return _worldScale;
    }

    // A counter that moves whenever the world pose (position, rotation or scale) may have
    // changed since it was last read: a set of this transform to a new value, any change of
    // an ancestor, a reparent. Equal readings mean an unchanged world pose, so a reader can
    // skip work for a transform that did not move. Reading it brings the cached world values
    // up to date, which is what lets every later change reach it. Never 0.
    std::uint64_t changeStamp() const {
        EnsureWorld();
        return _changeStamp;
    }

    // World axes of this transform.
    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    // Turns the transform so its forward axis points along the direction (up kept as world up).
    void SetForward(const Vector3& direction);

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    // Euler angles in degrees (z, then x, then y).
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up());

    // ---- space conversions ----
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    // Direction: rotation only (length kept).
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    // Vector: rotation and scale, no translation.
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    // ---- hierarchy ----
    Transform* parent() const noexcept { return _parent; }
    // Moves this object under `parent` (null: a root of its current scene), as the last child.
    // worldPositionStays keeps the world pose by adjusting the local one; otherwise the local
    // pose is kept. Refuses (logging an error) a parent inside this object's own subtree.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const noexcept { return static_cast<int>(_children.size()); }
    // Throws ArgumentException out of range.
    Transform& GetChild(int index) const;
    // Position among the siblings (the scene's roots for a root object).
    int GetSiblingIndex() const;
    // Clamped to the sibling range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by name or by a path of names ("Body/Wing"), or null.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform& ancestor) const;
    // Makes every child a root of this object's scene (world pose kept).
    void DetachChildren();

    // Nothing authored beyond the pose: the pose is copied by Instantiate itself.
    void Visit(FieldVisitor& visitor) override;

private:
    friend class SceneObject;
    friend class SceneWorld;

    std::vector<std::shared_ptr<SceneObject>>& Siblings() const;
    // Marks the cached world values of this transform and its subtree as stale: positions,
    // and with linearToo rotations, linear maps and scales too (a move alone leaves them as
    // they are).
    void Changed(bool linearToo);
    // Bit for bit: a value set again changes nothing.
    static bool Identical(const Vector3& a, const Vector3& b);
    static bool Identical(const Quaternion& a, const Quaternion& b);
    // The world position.
    void RefreshWorld() const;
    void EnsureWorld() const {
        if (_worldStale) {
            RefreshWorld();
        }
    }
    // The world rotation, made when it is first asked for after a turn: a child's position
    // needs its parents' linear maps, not their rotations.
    void RefreshRotation() const;
    void EnsureRotation() const {
        EnsureWorld();
        if (_rotationStale) {
            RefreshRotation();
        }
    }
    // The world linear map, made when something first needs it after a change: a child's
    // refresh or a point or vector query. Most leaves are only asked for their pose.
    void RefreshAxes() const;
    void EnsureAxes() const {
        EnsureWorld();
        if (_axesStale) {
            RefreshAxes();
        }
    }
    // The inverse of the world linear map, made when an inverse query first needs it after
    // a change: most transforms are only read forwards.
    void RefreshInverse() const;
    void EnsureInverse() const {
        EnsureAxes();
        if (_inverseStale) {
            RefreshInverse();
        }
    }
    // The world linear map (rotation and scale of the whole chain), and its inverse; valid
    // after EnsureAxes and EnsureInverse.
    Vector3 ApplyLinear(const Vector3& v) const {
        return _worldAxes[0] * v.x + _worldAxes[1] * v.y + _worldAxes[2] * v.z;
    }
    Vector3 ApplyInverse(const Vector3& v) const {
        return {Vector3::Dot(_inverseRows[0], v), Vector3::Dot(_inverseRows[1], v),
                Vector3::Dot(_inverseRows[2], v)};
    }
    void RefreshScale() const;
    Vector3 ParentStretchAlongOwnAxes() const;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::one();
    Transform* _parent = nullptr;
    std::vector<std::shared_ptr<SceneObject>> _children;
    // World values, valid while the flags are clear. A stale transform has a stale subtree:
    // values are refreshed parent first, so Changed can stop where it finds them stale. A
    // stale linear map implies a stale position and scale.
    mutable Vector3 _worldPosition;
    mutable Quaternion _worldRotation;
    mutable Vector3 _worldAxes[3];
    mutable Vector3 _inverseRows[3];
    mutable bool _invertible = false;
    mutable bool _inverseStale = true;
    mutable Vector3 _worldScale;
    mutable bool _worldStale = true;
    mutable bool _linearStale = true;
    // The rotation and the axes are made on demand; only a linear change makes them stale.
    mutable bool _rotationStale = true;
    mutable bool _axesStale = true;
    mutable bool _scaleStale = true;
    // Moved by Changed on every transform it marks; a fresh transform is never skipped.
    std::uint64_t _changeStamp = 1;
};

}  // namespace Engine
