/*
 * Keeps a tree of local poses and works out world values from them lazily. Setters store a local
 * value and call Changed, which marks caches stale down the subtree; queries go through the Ensure
 * functions, which refresh the parent chain first and then this transform. World setters convert
 * into the parent's space and hand over to the local setters. Reparenting and reordering edit the
 * owning child or root lists directly and tell SceneWorld, which handles roots and activation.
 * Even const queries write the mutable caches, so a read is not a pure read across threads.
 */
#include "engine/Scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/Core/Console.h"
#include "engine/Core/Exception.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/SceneWorld.h"

namespace Engine {
namespace {

// A zero scale axis collapses space; reading back through it gives 0 rather than infinity.
float SafeDivide(float value, float divisor) {
    return divisor == 0.0f ? 0.0f : value / divisor;
}

// Works per axis, so one collapsed axis does not spoil the others: (6, 5, 4) over (2, 0, 4) gives
// (3, 0, 1).
Vector3 SafeDivide(const Vector3& value, const Vector3& divisor) {
    return {SafeDivide(value.x, divisor.x), SafeDivide(value.y, divisor.y), SafeDivide(value.z, divisor.z)};
}

}  // namespace

Transform::Transform() = default;
Transform::~Transform() = default;

// Compares with ==, so 0 and -0 count as the same value, while a NaN component differs even from
// itself and marks the subtree on every set.
bool Transform::Identical(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// Compares components, not orientations: q and -q turn things the same way but count as a change
// here.
bool Transform::Identical(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// Walks down until it meets transforms already marked. A move stops at a stale position; a linear
// change stops only at a stale linear map, because a transform whose position alone is stale may
// still hold a current rotation, axes or scale that must be marked.
void Transform::Changed(bool linearToo) {
    if (linearToo) {
        if (_linearStale) {
            return;
        }
        _linearStale = true;
        _rotationStale = true;
        _axesStale = true;
        _scaleStale = true;
    } else if (_worldStale) {
        return;
    }
    // Stopping early above skips no reader: a stale transform has not been read since its
    // stamp last moved.
    ++_changeStamp;
    _worldStale = true;
    for (const auto& child : _children) {
        child->transform().Changed(linearToo);
    }
}

void Transform::RefreshWorld() const {
    if (_parent != nullptr) {
        const Transform& parent = *_parent;
        // Brings the parent's position up to date as well as its axes, and so recursively every
        // stale ancestor. This parent-first order is what lets Changed stop early.
        parent.EnsureAxes();
        _worldPosition = parent.ApplyLinear(_localPosition) + parent._worldPosition;
    } else {
        _worldPosition = _localPosition;
    }
    // The rotation and axes follow on demand (a move alone leaves them as they were).
    _worldStale = false;
    // Cleared although rotation, axes and scale may still be stale under their own flags. It
    // re-arms Changed, so the next linear change passes through here again and moves the stamp.
    _linearStale = false;
}

void Transform::RefreshRotation() const {
    // The parent's rotation goes on the left: the local turn applies first, then the parent's.
    _worldRotation = _parent != nullptr ? _parent->rotation() * _localRotation : _localRotation;
    _rotationStale = false;
}

void Transform::RefreshAxes() const {
    // The local linear map's columns: each own axis turned (the rotation matrix's columns)
    // and stretched.
    const Quaternion& q = _localRotation;
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // Relies on a unit quaternion, which the rotation setters here ensure by normalizing. For a
    // quarter turn about z, z and w are both about 0.707, so zz and wz are 0.5 and the first
    // column is (0, 1, 0) times the x scale.
    const Vector3 axes[3] = {
        Vector3(1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy)) * _localScale.x,
        Vector3(2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx)) * _localScale.y,
        Vector3(2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy)) * _localScale.z};
    if (_parent != nullptr) {
        const Transform& parent = *_parent;
        parent.EnsureAxes();
        for (int i = 0; i < 3; ++i) {
            // Only the linear part is applied, since an axis is a direction with length and must
            // not pick up the parent's position.
            _worldAxes[i] = parent.ApplyLinear(axes[i]);
        }
    } else {
        for (int i = 0; i < 3; ++i) {
            _worldAxes[i] = axes[i];
        }
    }
    _axesStale = false;
    // The inverse is marked only here. EnsureInverse runs EnsureAxes first, so Changed does not
    // need to touch this flag.
    _inverseStale = true;
}

void Transform::RefreshInverse() const {
    // The inverse map's rows, when the map is invertible (no axis collapsed to nothing).
    const Vector3 r0 = Vector3::Cross(_worldAxes[1], _worldAxes[2]);
    const float determinant = Vector3::Dot(_worldAxes[0], r0);
    // An overflowed or NaN determinant is treated like a collapsed axis. The rows then keep their
    // old values, so callers must test _invertible before ApplyInverse.
    _invertible = determinant != 0.0f && std::isfinite(determinant);
    if (_invertible) {
        // With axes (2, 0, 0), (0, 3, 0) and (0, 0, 4), r0 is (12, 0, 0) and the determinant 24,
        // so the first row is (0.5, 0, 0).
        _inverseRows[0] = r0 / determinant;
        _inverseRows[1] = Vector3::Cross(_worldAxes[2], _worldAxes[0]) / determinant;
        _inverseRows[2] = Vector3::Cross(_worldAxes[0], _worldAxes[1]) / determinant;
    }
    _inverseStale = false;
}

void Transform::RefreshScale() const {
    if (_parent != nullptr) {
        _parent->lossyScale();  // parents first keeps a stale scale's subtree stale
    }
    // The diagonal of (world rotation)^-1 * (world linear map): the scale along each own axis.
    EnsureAxes();
    const Quaternion world = rotation();
    // Measures each stretched axis along its unrotated-by-scale counterpart, which keeps the sign.
    // A root turned a quarter about z with x scale 2 has the axis (0, 2, 0); its dot with the
    // turned right vector (0, 1, 0) gives 2.
    _worldScale = {Vector3::Dot(world * Vector3::right(), _worldAxes[0]),
                   Vector3::Dot(world * Vector3::up(), _worldAxes[1]),
                   Vector3::Dot(world * Vector3::forward(), _worldAxes[2])};
    _scaleStale = false;
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    // Normalized before the comparison, because the stored value is a unit quaternion too;
    // comparing the raw input would report a change for a mere difference in length.
    const Quaternion unit = rotation.normalized();
    if (!Identical(unit, _localRotation)) {
        _localRotation = unit;
        Changed(true);
    }
}

void Transform::SetLocalEulerAngles(const Vector3& euler) {
    SetLocalRotation(Quaternion::Euler(euler));
}

void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    // One walk over the subtree for both values.
    const Quaternion unit = rotation.normalized();
    const bool moved = !Identical(position, _localPosition);
    const bool turned = !Identical(unit, _localRotation);
    _localPosition = position;
    _localRotation = unit;
    if (moved || turned) {
        // A turn marks positions as well, so a single call covers both values; a move alone leaves
        // the rotation, axes and scale caches valid.
        Changed(turned);
    }
}

void Transform::SetPosition(const Vector3& position) {
    // Under a parent with a collapsed axis the local coordinate on that axis becomes 0, so the
    // requested world position may not be reached.
    SetLocalPosition(_parent != nullptr ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
    // Solves world = parent * local for the local rotation, hence the inverse on the left.
    SetLocalRotation(_parent != nullptr ? Quaternion::Inverse(_parent->rotation()) * rotation : rotation);
}

void Transform::SetEulerAngles(const Vector3& euler) {
    SetRotation(Quaternion::Euler(euler));
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    if (_parent == nullptr) {
        SetLocalPositionAndRotation(position, rotation);
        return;
    }
    // The parent's InverseTransformPoint, its invertible case inlined.
    const Transform& parent = *_parent;
    // Also refreshes the parent's axes and world position, which the conversion below reads
    // directly.
    parent.EnsureInverse();
    const Vector3 local = parent._invertible ? parent.ApplyInverse(position - parent._worldPosition)
                                             : parent.InverseTransformPoint(position);
    SetLocalPositionAndRotation(local, Quaternion::Inverse(parent.rotation()) * rotation);
}

Vector3 Transform::forward() const {
    return rotation() * Vector3::forward();
}
Vector3 Transform::right() const {
    return rotation() * Vector3::right();
}
Vector3 Transform::up() const {
    return rotation() * Vector3::up();
}

void Transform::SetForward(const Vector3& direction) {
    // A zero direction has no facing, so the rotation is left as it is.
    if (direction.sqrMagnitude() > 0.0f) {
        SetRotation(Quaternion::LookRotation(direction));
    }
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    // Self uses the rotation without the scale, so the step keeps its world length: (0, 0, 1)
    // moves an object scaled by 5 one unit, not five.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the transform's own axes; the world case multiplies
        // on the left to turn about the world's.
        SetLocalRotation(_localRotation * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    const Quaternion turn = Quaternion::AngleAxis(angle, axis);
    if (relativeTo == Space::Self) {
        SetLocalRotation(_localRotation * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 direction = worldPosition - position();
    // With the target at this very position there is no direction to face, and the rotation stays.
    if (direction.sqrMagnitude() > 0.0f) {
        SetRotation(Quaternion::LookRotation(direction, worldUp));
    }
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) {
    LookAt(target.position(), worldUp);
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    // Refreshes _worldPosition too. For a root at (10, 0, 0) with scale 2, the point (1, 0, 0)
    // maps to (12, 0, 0).
    EnsureAxes();
    return ApplyLinear(point) + _worldPosition;
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    EnsureInverse();
    if (_invertible) {
        return ApplyInverse(point - _worldPosition);
    }
    // A collapsed axis reads back as 0, level by level.
    Vector3 result = _parent != nullptr ? _parent->InverseTransformPoint(point) : point;
    // Undoes the local pose in reverse order: position, then rotation, then scale. A root at the
    // origin, unturned, with scale (2, 0, 1) maps (4, 5, 6) to (2, 0, 6).
    return SafeDivide(Quaternion::Inverse(_localRotation) * (result - _localPosition), _localScale);
}

Vector3 Transform::TransformDirection(const Vector3& direction) const {
    return rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    EnsureAxes();
    return ApplyLinear(vector);
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    EnsureInverse();
    if (_invertible) {
        return ApplyInverse(vector);
    }
    // Same fallback as for points, but no position is subtracted at any level.
    Vector3 result = _parent != nullptr ? _parent->InverseTransformVector(vector) : vector;
    return SafeDivide(Quaternion::Inverse(_localRotation) * result, _localScale);
}

// Hands out the owning list itself, not a copy, so edits by the caller change the hierarchy.
std::vector<std::shared_ptr<SceneObject>>& Transform::Siblings() const {
    if (_parent != nullptr) {
        return _parent->_children;
    }
    Scene* scene = sceneObject().scene();
    if (scene == nullptr) {
        throw InvalidOperationException("Transform of '" + name() + "' belongs to no scene");
    }
    return scene->_roots;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    SceneObject& object = sceneObject();
    if (object.IsDestroyed()) {
        return;
    }
    // Setting the current parent again does nothing; in particular it does not move the object to
    // the end of its siblings.
    if (parent == _parent) {
        return;
    }
    if (parent != nullptr && (parent->IsDestroyed() || !parent->isAttached())) {
        Console::Error("SetParent: the new parent of '" + name() + "' is destroyed");
        return;
    }
    // Accepting such a parent would close a loop, and the walks up the parent chain would never
    // end.
    if (parent != nullptr && (parent == this || parent->IsChildOf(*this))) {
        Console::Error("SetParent: cannot make '" + parent->name() + "' the parent of '" + name() +
                       "', which is its ancestor or itself");
        return;
    }
    // The pose and scene are read before anything is unlinked, since they depend on the old
    // parent. Reading also clears the stale flags, so the Changed call below cannot stop early.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    Scene* scene = object.scene();

    std::shared_ptr<SceneObject> self;
    SceneWorld& world = SceneWorld::Instance();
    if (_parent != nullptr) {
        auto& siblings = _parent->_children;
        auto it =
            std::find_if(siblings.begin(), siblings.end(), [&](const auto& o) { return o.get() == &object; });
        // Holds a reference across the erase; the sibling list owns the object, which could
        // otherwise be destroyed between the two lists.
        self = *it;
        siblings.erase(it);
    } else {
        self = world.RemoveRoot(*scene, object);
    }

    if (parent != nullptr) {
        parent->_children.push_back(self);
        _parent = parent;
        // Only a root stores its scene; a child has none of its own.
        object._scene = nullptr;
    } else {
        _parent = nullptr;
        world.AddRoot(*scene, self);
    }
    // Needed even when the local values end up unchanged, because the setters below skip equal
    // values while the new parent still alters the world pose.
    Changed(true);

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // Must follow SetRotation, as the stretch factors depend on the new local rotation. A
        // world scale of (2, 2, 2) under an unturned parent scaled (4, 1, 1) gives (0.5, 2, 2).
        SetLocalScale(_parent != nullptr ? SafeDivide(worldScale, ParentStretchAlongOwnAxes()) : worldScale);
    }
    // Comes last so that the hooks it runs see the finished hierarchy and pose.
    world.RefreshSubtree(object);
}

// Needs a parent. With a local quarter turn about z under an unturned parent scaled (4, 1, 1), own
// x lies along the parent's y and own y along its x, so the factors are (1, 4, 1).
Vector3 Transform::ParentStretchAlongOwnAxes() const {
    // How much the parent's linear map stretches each of this transform's axes (signed, so a
    // mirrored parent gives a negative factor). With a quarter turn relative to a non-uniform
    // parent, an own axis meets a different parent axis than its namesake.
    const Quaternion world = rotation();
    auto along = [&](const Vector3& axis) {
        return Vector3::Dot(world * axis, _parent->TransformVector(_localRotation * axis));
    };
    return {along(Vector3::right()), along(Vector3::up()), along(Vector3::forward())};
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->_parent != nullptr) {
        t = t->_parent;
    }
    return *t;
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        throw ArgumentException("GetChild: index " + std::to_string(index) + " is out of range for '" +
                                name() + "' with " + std::to_string(childCount()) + " children");
    }
    return _children[static_cast<std::size_t>(index)]->transform();
}

// A linear search by identity, so its cost grows with the number of siblings.
int Transform::GetSiblingIndex() const {
    const auto& siblings = Siblings();
    const SceneObject* object = &sceneObject();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == object) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const int from = GetSiblingIndex();
    // The index is the final position, so the upper limit is the last slot: with four siblings, 99
    // becomes 3 and -1 becomes 0.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) {
        return;
    }
    // Sibling order does not affect the pose, so only the hierarchy stamp moves and no cached
    // world value is marked.
    SceneWorld::Instance().NoteHierarchyChange();
    auto self = siblings[static_cast<std::size_t>(from)];
    siblings.erase(siblings.begin() + from);
    // No correction for the erased slot is needed: moving A to 2 in A, B, C, D leaves B, C, D, and
    // inserting at 2 gives B, C, A, D.
    siblings.insert(siblings.begin() + to, std::move(self));
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()) - 1);
}

// Looks only at direct children for each path segment, so a grandchild needs its full path. The
// first child with a matching name is taken without backtracking: if two are called "Body", only
// the first is searched for "Wing".
Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    std::string_view rest = path;
    while (current != nullptr) {
        const auto slash = rest.find('/');
        const std::string_view segment = rest.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : current->_children) {
            if (child->name() == segment) {
                next = &child->transform();
                break;
            }
        }
        if (next == nullptr || slash == std::string_view::npos) {
            return const_cast<Transform*>(next);
        }
        current = next;
        rest = rest.substr(slash + 1);
    }
    return nullptr;
}

// Starts at this transform, so it is also true for the transform itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->_parent) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

void Transform::DetachChildren() {
    // Iterates over a copy, because each SetParent erases the child from _children.
    auto children = _children;
    for (const auto& child : children) {
        child->transform().SetParent(nullptr, true);
    }
}

void Transform::Visit(FieldVisitor& /*visitor*/) {}

}  // namespace Engine
