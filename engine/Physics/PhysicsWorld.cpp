/*
 * Runs the Bullet simulation behind the engine's colliders and bodies. Add registers a component
 * and raises dirty flags; SyncStructure later turns these into Bullet objects, before a step or a
 * ray query. Step then takes in moved transforms and pending forces, advances Bullet once, writes
 * the poses back and compares the touching pairs with those of the step before. DispatchTriggers
 * delivers the resulting events afterwards. Pose revisions and transform change stamps let the
 * syncs skip what has not changed.
 */
#include "engine/Physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/Loop/EngineLoop.h"
#include "engine/Loop/Time.h"
#include "engine/Physics/BulletConversions.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tasks/TaskScheduler.h"

namespace Engine {

using PhysicsConversions::FromBullet;
using PhysicsConversions::kBodyTag;
using PhysicsConversions::kColliderTag;
using PhysicsConversions::ToBullet;

namespace {

// Rays longer than this are cut: Bullet needs a finite end point.
constexpr float kLongestRay = 1e5f;
// Bodies get a continuous-collision sweep sphere of this share of their thinnest extent, so a
// fast body cannot pass through a wall within one step.
constexpr float kSweepShare = 0.5f;

// Set once static destruction reaches the slot. From then on Existing returns null and
// OnWorldReset leaves the slot alone. A plain bool has no destructor, so it can still be read at
// that stage.
bool gProcessEnding = false;

// Owns the world. The flag is raised before the world is destroyed, so that code running during or
// after the teardown does not reach for the slot again through Existing or OnWorldReset.
struct WorldSlot {
    std::unique_ptr<PhysicsWorld> world;
    ~WorldSlot() {
        gProcessEnding = true;
        world.reset();
    }
};

WorldSlot& Slot() {
    static WorldSlot slot;
    return slot;
}

// Bullet's damping d scales a velocity by (1 - d)^dt per step; drag scales it by 1 - drag * dt.
btScalar DampingFor(float drag, float deltaTime) {
    if (drag <= 0.0f || deltaTime <= 0.0f) {
        return 0;
    }
    // With drag 1 and a step of 0.02 s, `kept` is 0.98 and the result is 1 - 0.98^50, about 0.636;
    // Bullet then scales by (1 - 0.636)^0.02, which is 0.98 again. When drag * deltaTime reaches
    // 1, `kept` is 0 and the damping is 1: the velocity is gone after one step.
    const double kept = std::max(0.0, 1.0 - static_cast<double>(drag) * deltaTime);
    return static_cast<btScalar>(1.0 - std::pow(kept, 1.0 / deltaTime));
}

// Compares bit patterns rather than float values: 0 and -0 count as different, and a NaN matches
// an identical NaN. WriteBackPose uses it to prove that a rotation is exactly the one it wrote
// before.
bool SameBits(const Quaternion& a, const Quaternion& b) {
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
           std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z) &&
           std::bit_cast<std::uint32_t>(a.w) == std::bit_cast<std::uint32_t>(b.w);
}

// The centre is scaled, then rotated, then added to the position. At position (1, 0, 0) without
// rotation, scale (2, 2, 2) and centre (0, 0.5, 0) give the origin (1, 1, 0).
btTransform PoseWithCenter(const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                           const Vector3& center) {
    return ToBullet(position + rotation * Vector3::Scale(scale, center), rotation);
}

}  // namespace

// Released by the task scheduler's Clear, which is how a new or ending EngineLoop resets the
// engine world: the physics world goes with it.
struct PhysicsWorld::Binding {
    Binding() = default;
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;
    ~Binding() { PhysicsWorld::OnWorldReset(); }
};

// Layer matrix (the proxies' group and mask bits), and no pairs within one body.
struct PhysicsWorld::Filter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        // Both sides must accept the other's layer, so a bit set in one mask alone is not enough
        // for a pair.
        if ((proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) == 0 ||
            (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) == 0) {
            return false;
        }
        // A trigger riding on a body and the body's own solid shape have the same owner and are
        // not paired. Static colliders have no owner, and two null owners must not count as one
        // body.
        const Rigidbody* owner0 = PhysicsWorld::OwnerOf(proxy0->m_clientObject);
        return owner0 == nullptr || owner0 != PhysicsWorld::OwnerOf(proxy1->m_clientObject);
    }
};

// The user pointer is untyped, so the tag in the user index has to be read before the cast. For a
// collider the result is the body it is attached to, null when it is static.
const Rigidbody* PhysicsWorld::OwnerOf(const void* collisionObject) {
    const auto* object = static_cast<const btCollisionObject*>(collisionObject);
    if (object->getUserIndex() == kBodyTag) {
        return static_cast<const Rigidbody*>(object->getUserPointer());
    }
    if (object->getUserIndex() == kColliderTag) {
        return static_cast<const Collider*>(object->getUserPointer())->_body;
    }
    return nullptr;
}

// Creates the world on first use, and again on the first call after a reset. Callers that must not
// bring a world into being use Existing instead.
PhysicsWorld& PhysicsWorld::Instance() {
    WorldSlot& slot = Slot();
    if (!slot.world) {
        slot.world = std::make_unique<PhysicsWorld>(Passkey{});
    }
    return *slot.world;
}

PhysicsWorld* PhysicsWorld::Existing() {
    return gProcessEnding ? nullptr : Slot().world.get();
}

void PhysicsWorld::OnWorldReset() {
    if (!gProcessEnding) {
        Slot().world.reset();
    }
}

// Bullet's world keeps plain pointers to the configuration, dispatcher, broadphase and solver, so
// these are created first and held as members for as long as it lives.
PhysicsWorld::PhysicsWorld(Passkey) {
    _configuration = std::make_unique<btDefaultCollisionConfiguration>();
    _dispatcher = std::make_unique<btCollisionDispatcher>(_configuration.get());
    _broadphase = std::make_unique<btDbvtBroadphase>();
    // A moving proxy's box reaches one box length ahead along its motion, so a body going at a
    // steady pace is re-filed in the broadphase every other step rather than every step.
    _broadphase->m_prediction = 1;
    _solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    _world = std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                       _configuration.get());
    _filter = std::make_unique<Filter>();
    _world->getPairCache()->setOverlapFilterCallback(_filter.get());
    // Static colliders are updated when they move; everything else is active anyway.
    _world->setForceUpdateAllAabbs(false);
    _world->setGravity(ToBullet(_gravity));
    // Every penetration is resolved by moving the bodies apart, never by adding velocity that
    // would outlast the contact.
    _world->getSolverInfo().m_splitImpulse = 1;
    _world->getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    _layerMasks.fill(0xFFFFFFFFu);

    _loop = EngineLoop::Current();
    // The hooks capture `this` and so have to be removed by the destructor. Without a current loop
    // no hooks are added, and nothing here drives the steps.
    if (_loop != nullptr) {
        _fixedStepHook = _loop->AddFixedStepHook([this] { Step(Time::fixedDeltaTime()); });
        _triggerHook = _loop->AddTriggerDispatchHook([this] { DispatchTriggers(); });
    }
    // The ticker does nothing when it runs; it exists to hold the Binding. The shared pointer lets
    // the callback be copied while the Binding is released only with the last copy, and that
    // release resets the world.
    Tasks::TaskScheduler::Main().AddTicker(Tasks::PlayerLoopTiming::LateUpdate,
                                           [binding = std::make_shared<Binding>()] {});
}

PhysicsWorld::~PhysicsWorld() {
    // The stored loop is used only while it is still the current one; otherwise the pointer may
    // refer to a loop that is already gone, together with its hooks.
    if (_loop != nullptr && EngineLoop::Current() == _loop) {
        _loop->RemoveFixedStepHook(_fixedStepHook);
        _loop->RemoveTriggerDispatchHook(_triggerHook);
    }
    // Components that outlive the world forget it; Bullet lets go of their objects.
    for (Collider* collider : _colliders) {
        RemoveFromBullet(*collider);
        collider->_world = nullptr;
        collider->_body = nullptr;
        collider->_placed = false;
    }
    for (Rigidbody* body : _bodies) {
        RemoveFromBullet(*body);
        // RebuildCompound may have made a child shape the body's shape directly. The compound is
        // put back first, so that the body does not refer to a shape owned by a collider.
        body->_body->setCollisionShape(body->_compound.get());
        // Children are taken out from the last to the first, so no remaining index shifts. The
        // shapes themselves belong to the colliders and are not deleted here.
        while (body->_compound->getNumChildShapes() > 0) {
            body->_compound->removeChildShapeByIndex(body->_compound->getNumChildShapes() - 1);
        }
        body->_solidColliders.clear();
        body->_triggerColliders.clear();
        body->_world = nullptr;
    }
    // The pair cache must not call the filter while the remaining members are torn down.
    _world->getPairCache()->setOverlapFilterCallback(nullptr);
}

// ---- settings ----

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    _gravity = gravity;
    _world->setGravity(ToBullet(gravity));
    // A Bullet body carries its own gravity, so the bodies are flagged and take the new value in
    // ApplyBodyProperties at the next sync.
    for (Rigidbody* body : _bodies) {
        body->_propertiesDirty = true;
    }
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
    return (_layerMasks[static_cast<std::size_t>(layerA)] & (std::uint32_t{1} << layerB)) != 0;
}

// The layers must be in 0..31, as they are used unchecked as index and shift count. Both masks are
// changed to keep the matrix symmetric.
void PhysicsWorld::SetLayersCollide(int layerA, int layerB, bool collides) {
    auto& a = _layerMasks[static_cast<std::size_t>(layerA)];
    auto& b = _layerMasks[static_cast<std::size_t>(layerB)];
    if (collides) {
        a |= std::uint32_t{1} << layerB;
        b |= std::uint32_t{1} << layerA;
    } else {
        a &= ~(std::uint32_t{1} << layerB);
        b &= ~(std::uint32_t{1} << layerA);
    }
    // Bullet receives group and mask when an object is added, so a change reaches the objects only
    // when SyncStructure takes them out and adds them again.
    _filtersDirty = true;
}

LayerMask PhysicsWorld::LayerCollisionMask(int layer) const {
    return LayerMask(_layerMasks[static_cast<std::size_t>(layer)]);
}

// Takes the masks as they are. A caller has to set both directions of a pair, since the overlap
// filter asks both sides.
void PhysicsWorld::SetLayerMasks(const std::array<std::uint32_t, LayerMask::kLayerCount>& masks) {
    _layerMasks = masks;
    _filtersDirty = true;
}

// One bit per layer: layer 3 gives 8. The shift is unsigned so that layer 31 works too; it becomes
// a negative int, which does no harm because the value is used as a bit set.
int PhysicsWorld::GroupOf(int layer) const {
    return static_cast<int>(std::uint32_t{1} << layer);
}

int PhysicsWorld::MaskOf(int layer) const {
    return static_cast<int>(_layerMasks[static_cast<std::size_t>(layer)]);
}

// ---- registration ----

void PhysicsWorld::Add(Collider& collider) {
    // A second Add must not put the same pointer into the list twice.
    if (collider._world == this) {
        return;
    }
    collider._world = this;
    collider._body = nullptr;
    collider._childIndex = -1;
    // An unplaced collider is attached by ResolveAttachments at the next sync; until then Bullet
    // knows nothing of it.
    collider._placed = false;
    collider._shapeDirty = true;
    _colliders.push_back(&collider);
    _attachmentsDirty = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider._world != this) {
        return;
    }
    // The pair list holds plain pointers, so the collider's pairs have to go before it can be
    // destroyed. This is also why a collider removed while in contact causes no exit event.
    ForgetPairs(collider);
    Detach(collider);
    std::erase(_colliders, &collider);
    collider._world = nullptr;
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body._world == this) {
        return;
    }
    body._world = this;
    body._propertiesDirty = true;
    body._compoundDirty = true;
    body._teleported = false;
    const Transform& transform = body.transform();
    const btTransform pose = ToBullet(transform.position(), transform.rotation());
    // Both poses are set, so that Bullet sees no movement from wherever the body was before.
    body._body->setWorldTransform(pose);
    body._body->setInterpolationWorldTransform(pose);
    // A new revision tells the triggers and WriteBackPose that what they derived from the old pose
    // is out of date. Whatever changes a body's pose has to raise it.
    ++body._poseRevision;
    // Recording the pose and stamp now keeps SyncBodyFromTransform from taking the starting
    // position for an outside move.
    body._syncedPosition = transform.position();
    body._syncedRotation = transform.rotation();
    body._syncedStamp = transform.changeStamp();
    _bodies.push_back(&body);
    // Colliders of the object and its children move over to the body at the next step.
    _attachmentsDirty = true;
}

// Takes the body out at once and leaves its colliders registered but unplaced. At the next sync
// they attach to another body further up the parents or become static.
void PhysicsWorld::Remove(Rigidbody& body) {
    if (body._world != this) {
        return;
    }
    RemoveFromBullet(body);
    body._body->setCollisionShape(body._compound.get());
    while (body._compound->getNumChildShapes() > 0) {
        body._compound->removeChildShapeByIndex(body._compound->getNumChildShapes() - 1);
    }
    for (Collider* collider : body._solidColliders) {
        collider->_body = nullptr;
        collider->_childIndex = -1;
        collider->_placed = false;
    }
    for (Collider* collider : body._triggerColliders) {
        // Unlike the solid colliders, triggers have Bullet objects of their own, which must be
        // taken out one by one.
        RemoveFromBullet(*collider);
        collider->_body = nullptr;
        collider->_placed = false;
    }
    body._solidColliders.clear();
    body._triggerColliders.clear();
    std::erase(_bodies, &body);
    body._world = nullptr;
    body._hasTargetPosition = body._hasTargetRotation = false;
    _attachmentsDirty = true;
}

// Walks from the collider's own object up through its parents and takes the first body registered
// with this world, so a nearer body that is not registered is passed over.
Rigidbody* PhysicsWorld::FindBody(const Collider& collider) const {
    for (const SceneObject* object = &collider.sceneObject(); object != nullptr;
         object = object->parentObject()) {
        auto* body = object->GetComponent<Rigidbody>();
        if (body != nullptr && body->_world == this) {
            return body;
        }
    }
    return nullptr;
}

void PhysicsWorld::ResolveAttachments() {
    for (Collider* collider : _colliders) {
        Rigidbody* body = FindBody(*collider);
        // A collider is moved over when it has no place yet, when its nearest body has changed, or
        // when its trigger flag differs from the one it was built with. The others keep their
        // Bullet objects and the contacts that go with them.
        if (!collider->_placed || body != collider->_body || collider->_wasTrigger != collider->_isTrigger) {
            Detach(*collider);
            Attach(*collider, body);
        }
    }
}

// A solid collider of a body gets no Bullet object of its own and becomes a child of the body's
// compound shape. Triggers and static colliders get a separate collision object, created once and
// reused in later attachments.
void PhysicsWorld::Attach(Collider& collider, Rigidbody* body) {
    collider._body = body;
    collider._syncedStamp = 0;
    collider._wasTrigger = collider._isTrigger;
    collider._placed = true;
    if (body != nullptr && !collider._isTrigger) {
        body->_solidColliders.push_back(&collider);
        body->_compoundDirty = true;
        return;
    }
    if (!collider._object) {
        collider._object = std::make_unique<btCollisionObject>();
        collider._object->setUserPointer(&collider);
        collider._object->setUserIndex(kColliderTag);
        collider._object->setFriction(0);
        collider._object->setRestitution(0);
    }
    collider._placedRevision = 0;
    // Bullet still finds contacts for an object without contact response but does not push
    // anything apart. CollectTriggerPairs and the ray callback recognise triggers by this flag.
    int flags = collider._isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    if (body != nullptr) {
        // A trigger riding on a body: placed with it before every step.
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        collider._object->forceActivationState(DISABLE_DEACTIVATION);
        body->_triggerColliders.push_back(&collider);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        // A sleeping object is left out of Bullet's regular bounds update, so SyncCollider has to
        // refresh the bounds when a static collider moves.
        collider._object->forceActivationState(ISLAND_SLEEPING);
    }
    collider._object->setCollisionFlags(flags);
    collider._shapeDirty = true;  // built and added by SyncCollider
}

void PhysicsWorld::Detach(Collider& collider) {
    RemoveFromBullet(collider);
    Rigidbody* body = collider._body;
    if (body != nullptr) {
        // The child index is set by RebuildCompound. A collider attached since the last rebuild
        // still has -1, so the list is searched as well.
        if (collider._childIndex >= 0 || std::find(body->_solidColliders.begin(), body->_solidColliders.end(),
                                                   &collider) != body->_solidColliders.end()) {
            // The compound must not keep the shape: take the body out until it is rebuilt.
            RemoveFromBullet(*body);
            // The body may be using this collider's shape directly; switching back to the compound
            // ends that before the shape can be replaced or freed.
            body->_body->setCollisionShape(body->_compound.get());
            if (collider._shape) {
                body->_compound->removeChildShape(collider._shape.get());
            }
            std::erase(body->_solidColliders, &collider);
            body->_compoundDirty = true;
        }
        std::erase(body->_triggerColliders, &collider);
    }
    collider._body = nullptr;
    collider._childIndex = -1;
    collider._placed = false;
}

void PhysicsWorld::AddToBullet(Collider& collider) {
    // Both the object and its shape must exist before Bullet can compute bounds, so a collider
    // that is not built yet is left out without an error.
    if (collider._inBullet || !collider._object || !collider._shape) {
        return;
    }
    const int layer = collider.sceneObject().layer();
    _world->addCollisionObject(collider._object.get(), GroupOf(layer), MaskOf(layer));
    // The layer is remembered because Bullet keeps the group and mask given here; SyncCollider
    // compares it to notice that the object has changed layer.
    collider._layer = layer;
    collider._inBullet = true;
}

void PhysicsWorld::RemoveFromBullet(Collider& collider) {
    if (collider._inBullet) {
        _world->removeCollisionObject(collider._object.get());
        collider._inBullet = false;
    }
}

void PhysicsWorld::AddToBullet(Rigidbody& body) {
    // A kinematic body without solid colliders touches nothing in Bullet: it is moved here
    // (its triggers ride on its pose) and stays out of Bullet's step.
    if (body._inBullet || (body._isKinematic && body._solidColliders.empty())) {
        return;
    }
    const int layer = body.sceneObject().layer();
    const bool solid = !body._solidColliders.empty();
    // A dynamic body without solid colliders is added with group 0 and mask 0. The filter then
    // rejects its pairs, while gravity, forces and damping still move it.
    _world->addRigidBody(body._body.get(), solid ? GroupOf(layer) : 0, solid ? MaskOf(layer) : 0);
    body._layer = layer;
    body._inBullet = true;
}

void PhysicsWorld::RemoveFromBullet(Rigidbody& body) {
    if (body._inBullet) {
        _world->removeRigidBody(body._body.get());
        body._inBullet = false;
    }
}

void PhysicsWorld::ForgetPairs(const Collider& collider) {
    std::erase_if(_previousPairs,
                  [&](const Pair& pair) { return pair.a == &collider || pair.b == &collider; });
}

// ---- bringing Bullet up to date ----

void PhysicsWorld::SyncStructure() {
    if (_filtersDirty) {
        // Taking out all objects is enough here, as the loops below add back whatever is missing,
        // with the new masks.
        for (Collider* collider : _colliders) {
            RemoveFromBullet(*collider);
        }
        for (Rigidbody* body : _bodies) {
            RemoveFromBullet(*body);
        }
        _filtersDirty = false;
    }
    if (_attachmentsDirty) {
        _attachmentsDirty = false;
        ResolveAttachments();
    }
    for (Collider* collider : _colliders) {
        SyncCollider(*collider);
    }
    for (Rigidbody* body : _bodies) {
        const int layer = body->sceneObject().layer();
        // The body leaves Bullet before its shape, mass or layer changes, because Bullet files it
        // by its flags, bounds and filter bits when it is added.
        if (body->_compoundDirty || body->_propertiesDirty || layer != body->_layer) {
            RemoveFromBullet(*body);
        }
        if (body->_compoundDirty) {
            RebuildCompound(*body);
        }
        if (body->_propertiesDirty) {
            ApplyBodyProperties(*body, Time::fixedDeltaTime());
        }
        if (!body->_inBullet) {
            AddToBullet(*body);
        }
    }
}

void PhysicsWorld::SyncCollider(Collider& collider) {
    const Transform& transform = collider.transform();
    if (collider._body == nullptr) {
        // Read first, the stamp brings the world values up to date: while it stays the same, the
        // pose and scale read below are the ones this static collider was last synced with.
        const std::uint64_t stamp = transform.changeStamp();
        // The stamp alone does not cover a changed shape, a layer change or an object taken out of
        // Bullet, so these are tested too before the work is skipped.
        if (stamp == collider._syncedStamp && !collider._shapeDirty && collider._shape &&
            collider._inBullet && collider.sceneObject().layer() == collider._layer) {
            return;
        }
        collider._syncedStamp = stamp;
    }
    const Vector3 scale = transform.lossyScale();
    const bool rebuild = collider._shapeDirty || !collider._shape || scale != collider._syncedScale;
    // A solid collider of a body has no object to update. A new shape or scale is passed on by
    // marking the compound; the shape itself is made in RebuildCompound, which runs later in the
    // same sync.
    if (collider._body != nullptr && !collider._isTrigger) {
        if (rebuild) {
            collider._body->_compoundDirty = true;
        }
        return;
    }
    const int layer = collider.sceneObject().layer();
    if (rebuild || layer != collider._layer) {
        RemoveFromBullet(collider);
    }
    if (rebuild) {
        RebuildColliderShape(collider, scale);
    }
    // Triggers on a body are left out here, as SyncTriggerToBody places them from the body's pose.
    if (collider._body == nullptr) {
        // Static colliders follow their transform.
        const Vector3 position = transform.position();
        const Quaternion rotation = transform.rotation();
        if (rebuild || !collider._inBullet || position != collider._syncedPosition ||
            rotation != collider._syncedRotation) {
            collider._object->setWorldTransform(PoseWithCenter(position, rotation, scale, collider._center));
            collider._syncedPosition = position;
            collider._syncedRotation = rotation;
            // An object already in Bullet needs its bounds refreshed by hand after a move. One
            // that is out gets its bounds when AddToBullet adds it below.
            if (collider._inBullet) {
                _world->updateSingleAabb(collider._object.get());
            }
        }
    }
    if (!collider._inBullet) {
        AddToBullet(collider);
    }
}

void PhysicsWorld::RebuildColliderShape(Collider& collider, const Vector3& scale) {
    RemoveFromBullet(collider);
    auto shape = collider.CreateShape(scale);
    // Bullet is given the new shape before the assignment below frees the old one; the other way
    // round the object would briefly point to a deleted shape.
    collider._object->setCollisionShape(shape.get());
    collider._shape = std::move(shape);
    collider._placedRevision = 0;  // scale and centre place a trigger
    collider._syncedScale = scale;
    collider._shapeDirty = false;
}

// Fills the compound from the body's solid colliders in list order, so that a child's index is
// also its collider's index in the list. ColliderOf depends on this to turn a contact or ray hit
// back into a collider. The body must be out of Bullet meanwhile.
void PhysicsWorld::RebuildCompound(Rigidbody& body) {
    btCompoundShape& compound = *body._compound;
    body._body->setCollisionShape(&compound);
    // The old children go first, since the loop below may replace and free the shapes they point
    // to.
    while (compound.getNumChildShapes() > 0) {
        compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    }
    const Transform& bodyTransform = body.transform();
    const Vector3 bodyPosition = bodyTransform.position();
    const Quaternion inverseBodyRotation = Quaternion::Inverse(bodyTransform.rotation());
    for (std::size_t i = 0; i < body._solidColliders.size(); ++i) {
        Collider& collider = *body._solidColliders[i];
        const Transform& transform = collider.transform();
        const Vector3 scale = transform.lossyScale();
        if (collider._shapeDirty || !collider._shape || scale != collider._syncedScale) {
            collider._shape = collider.CreateShape(scale);
            collider._syncedScale = scale;
            collider._shapeDirty = false;
        }
        collider._childIndex = static_cast<int>(i);
        // The collider's pose relative to the body, fixed from now on.
        Vector3 position = Vector3::zero();
        Quaternion rotation = Quaternion::identity();
        // A collider on the body's own object keeps the exact zero and identity. Computing them
        // could leave rounding errors, and the test for using a single shape directly compares the
        // rotation exactly.
        if (&transform != &bodyTransform) {
            // The world offset is turned into the body's axes: with an unrotated body at (5, 0,
            // 0), a collider at (5, 1, 0) gets (0, 1, 0).
            position = inverseBodyRotation * (transform.position() - bodyPosition);
            rotation = inverseBodyRotation * transform.rotation();
        }
        compound.addChildShape(PoseWithCenter(position, rotation, scale, collider._center),
                               collider._shape.get());
    }
    compound.recalculateLocalAabb();
    // A body made of one centred shape uses it directly: Bullet sweeps only convex shapes, so
    // this keeps fast bodies from passing through walls.
    if (compound.getNumChildShapes() == 1 && compound.getChildShape(0)->isConvex()) {
        const btTransform& child = compound.getChildTransform(0);
        // The compound's child offset would be lost when the shape is used directly, so this is
        // done only for a child without one. A collider with a shifted centre stays inside the
        // compound.
        if (child.getOrigin().fuzzyZero() && child.getRotation() == btQuaternion::getIdentity()) {
            body._body->setCollisionShape(compound.getChildShape(0));
        }
    }
    body._compoundDirty = false;
    body._propertiesDirty = true;  // inertia and sweep radius follow the shape
}

// Writes the body's settings to Bullet. It runs after RebuildCompound, because inertia and sweep
// size are taken from the current shape, and while the body is out of Bullet.
void PhysicsWorld::ApplyBodyProperties(Rigidbody& body, float deltaTime) {
    btRigidBody& rigid = *body._body;
    int flags = rigid.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (body._isKinematic) {
        rigid.setMassProps(0, btVector3(0, 0, 0));
        // Mass 0 marks a body static; a kinematic one must stay among the moving bodies.
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        rigid.setCcdMotionThreshold(0);
    } else {
        btVector3 inertia(0, 0, 0);
        if (body._compound->getNumChildShapes() > 0) {
            btCollisionShape& shape = *rigid.getCollisionShape();
            shape.calculateLocalInertia(body._mass, inertia);
            btVector3 low, high;
            shape.getAabb(btTransform::getIdentity(), low, high);
            const btVector3 extent = high - low;
            // The sphere inside the shape's bounds: a sweep stops it as the shape's face arrives.
            const btScalar thinnest = std::min({extent.x(), extent.y(), extent.z()});
            // For bounds of 1 by 2 by 0.4 the threshold is 0.4 and the sweep radius 0.2. With a
            // step of 0.02 s, sweeping starts above 0.4 / 0.02 = 20 units per second.
            const btScalar radius = kSweepShare * thinnest;
            // A body that moves less than its thinnest extent in a step overlaps whatever it
            // crosses; only faster ones are swept.
            rigid.setCcdMotionThreshold(thinnest);
            rigid.setCcdSweptSphereRadius(radius);
        } else {
            // Without a shape there is nothing to compute inertia from. The mass on each axis
            // gives a finite value; Bullet would read zero as a body that torque cannot turn.
            inertia.setValue(body._mass, body._mass, body._mass);
            rigid.setCcdMotionThreshold(0);
        }
        rigid.setMassProps(body._mass, inertia);
    }
    // The flags are written after setMassProps, which marks a body of mass 0 as static. The local
    // copy has that mark cleared, so a kinematic body ends up kinematic only.
    rigid.setCollisionFlags(flags);
    rigid.updateInertiaTensor();

    if (body._useGravity && !body._isKinematic) {
        rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(ToBullet(_gravity));
    } else {
        // Without this flag Bullet would hand the world's gravity to the body again when it is
        // added, undoing the zero set below.
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(btVector3(0, 0, 0));
    }
    // A body that cannot turn has no gyroscopic torque to work out: its angular velocity stays 0.
    if (HasConstraint(body._constraints, RigidbodyConstraints::FreezeRotation)) {
        rigid.setFlags(rigid.getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    } else {
        rigid.setFlags(rigid.getFlags() | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    }
    rigid.setLinearFactor(ToBullet(body.FreeLinearAxes()));
    rigid.setAngularFactor(ToBullet(body.FreeAngularAxes()));
    rigid.setDamping(DampingFor(body._drag, deltaTime), DampingFor(body._angularDrag, deltaTime));
    // The damping holds for this step length only. Remembering the length lets ApplyBodyInputs
    // recompute it when a step is called with another one.
    body._dampingDt = deltaTime;
    rigid.forceActivationState(DISABLE_DEACTIVATION);
    body._propertiesDirty = false;
}

void PhysicsWorld::SyncBodyFromTransform(Rigidbody& body) {
    const Transform& transform = body.transform();
    // An unchanged stamp: the transform still holds the synced pose.
    const std::uint64_t stamp = transform.changeStamp();
    if (stamp != body._syncedStamp) {
        const Vector3 position = transform.position();
        const Quaternion rotation = transform.rotation();
        // With _teleported set the body's own pose wins: the transform's values are recorded as
        // synced, but not copied to the body. WriteBackPose later carries the body's pose to the
        // transform.
        if (!body._teleported && (position != body._syncedPosition || rotation != body._syncedRotation)) {
            // The transform was moved since the last step: the body goes there.
            const btTransform pose = ToBullet(position, rotation);
            body._body->setWorldTransform(pose);
            body._body->setInterpolationWorldTransform(pose);
            ++body._poseRevision;
        }
        body._syncedPosition = position;
        body._syncedRotation = rotation;
        body._syncedStamp = stamp;
    }
    body._teleported = false;
}

// Consumes what was requested since the last step: target poses first, then velocity changes and
// forces. It runs after SyncBodyFromTransform, so a target replaces the position or rotation taken
// from the transform.
void PhysicsWorld::ApplyBodyInputs(Rigidbody& body, float deltaTime) {
    btRigidBody& rigid = *body._body;
    if (body._hasTargetPosition || body._hasTargetRotation) {
        // Starting from the current pose keeps the part that has no target, so a target position
        // alone leaves the rotation as it is.
        btTransform pose = rigid.getWorldTransform();
        if (body._hasTargetPosition) {
            pose.setOrigin(ToBullet(body._targetPosition));
        }
        if (body._hasTargetRotation) {
            pose.setRotation(ToBullet(body._targetRotation));
        }
        rigid.setWorldTransform(pose);
        // A dynamic body is placed rather than moved: with both poses equal, the jump does not
        // count as motion.
        if (!body._isKinematic) {
            rigid.setInterpolationWorldTransform(pose);
        }
        // A kinematic body keeps its previous pose as the interpolation pose: Bullet works out
        // the velocity of the move from it, which pushes dynamic bodies in the way.
        body._hasTargetPosition = body._hasTargetRotation = false;
        ++body._poseRevision;
    }
    if (!body._isKinematic) {
        // Setting a velocity bypasses Bullet's linear factor, so frozen axes are masked out here.
        // The force below needs no mask, because applyCentralForce applies the factor itself.
        if (body._accumulatedVelocityChange != Vector3::zero()) {
            rigid.setLinearVelocity(
                rigid.getLinearVelocity() +
                ToBullet(Vector3::Scale(body._accumulatedVelocityChange, body.FreeLinearAxes())));
        }
        if (body._accumulatedForce != Vector3::zero()) {
            rigid.applyCentralForce(ToBullet(body._accumulatedForce));
        }
        if (body._dampingDt != deltaTime) {
            rigid.setDamping(DampingFor(body._drag, deltaTime), DampingFor(body._angularDrag, deltaTime));
            body._dampingDt = deltaTime;
        }
    }
    // Also cleared for kinematic bodies, which ignore them; otherwise the sums would grow and act
    // all at once when the body turns dynamic.
    body._accumulatedForce = Vector3::zero();
    body._accumulatedVelocityChange = Vector3::zero();
}

// Places a trigger from the body's Bullet pose rather than from its transform, since a target pose
// may have moved the body while the transform is not written until after the step.
void PhysicsWorld::SyncTriggerToBody(Collider& collider) {
    Rigidbody& body = *collider._body;
    const Transform& transform = collider.transform();
    const Transform& bodyTransform = body.transform();
    const btTransform& bodyPose = body._body->getWorldTransform();
    if (&transform == &bodyTransform) {
        // Placed from the body's pose alone: once per pose.
        if (collider._placedRevision == body._poseRevision) {
            return;
        }
        collider._placedRevision = body._poseRevision;
        collider._object->setWorldTransform(PoseWithCenter(
            FromBullet(bodyPose.getOrigin()), PoseRotation(body), collider._syncedScale, collider._center));
        return;
    }
    // Placed from the body's pose and both transforms: once per change of any of them.
    const std::uint64_t stamp = transform.changeStamp();
    const std::uint64_t bodyStamp = bodyTransform.changeStamp();
    if (collider._placedRevision == body._poseRevision && collider._placedStamp == stamp &&
        collider._placedBodyStamp == bodyStamp) {
        return;
    }
    collider._placedRevision = body._poseRevision;
    collider._placedStamp = stamp;
    collider._placedBodyStamp = bodyStamp;
    const Quaternion inverseBodyRotation = Quaternion::Inverse(bodyTransform.rotation());
    // The offset comes from the two transforms and is then applied to the Bullet pose. With the
    // body's transform at the origin, the trigger at (0, 1, 0) and the Bullet pose moved to (3, 0,
    // 0), the trigger goes to (3, 1, 0).
    const Vector3 relativePosition = inverseBodyRotation * (transform.position() - bodyTransform.position());
    const Quaternion relativeRotation = inverseBodyRotation * transform.rotation();
    const btTransform pose = bodyPose * ToBullet(relativePosition, relativeRotation);
    collider._object->setWorldTransform(PoseWithCenter(FromBullet(pose.getOrigin()),
                                                       FromBullet(pose.getRotation()), collider._syncedScale,
                                                       collider._center));
}

// Copies the simulated pose to the transform and records the result as synced, so that the next
// step does not mistake this write for an outside move.
void PhysicsWorld::WriteBackPose(Rigidbody& body) {
    // Since the last write the transform has not moved either (a move is a pose change): it
    // holds what this pose gives.
    if (body._writtenRevision == body._poseRevision) {
        return;
    }
    body._writtenRevision = body._poseRevision;
    const btTransform& pose = body._body->getWorldTransform();
    Transform& transform = body.transform();
    const Quaternion& rotation = PoseRotation(body);
    if (transform.changeStamp() == body._writtenStamp && SameBits(rotation, body._writtenRotation)) {
        // Nothing has touched the transform or its parents since the last write, and the
        // rotation is the one written then (a body that cannot turn): the local rotation it
        // would give is the one the transform holds, so only the position is set.
        transform.SetPosition(FromBullet(pose.getOrigin()));
    } else {
        transform.SetPositionAndRotation(FromBullet(pose.getOrigin()), rotation);
        body._writtenRotation = rotation;
    }
    // The values are read back instead of taken from the pose, because going through parent
    // transforms can round them. The later comparison must be with what the transform really
    // returns.
    body._syncedPosition = transform.position();
    body._syncedRotation = transform.rotation();
    body._syncedStamp = transform.changeStamp();
    // Kept apart from the synced stamp, which SyncBodyFromTransform also updates. This one stands
    // for the last write made here and so shows whether the stored rotation is still in place.
    body._writtenStamp = body._syncedStamp;
}

// Converts the rotation once per pose revision and keeps it in the body. The returned reference
// points to that cached value, which is overwritten when a later pose is read.
const Quaternion& PhysicsWorld::PoseRotation(Rigidbody& body) {
    if (body._poseRotationRevision != body._poseRevision) {
        body._poseRotation = FromBullet(body._body->getWorldTransform().getRotation());
        body._poseRotationRevision = body._poseRevision;
    }
    return body._poseRotation;
}

// ---- the step ----

void PhysicsWorld::Step(float deltaTime) {
    // Written as a negation so that a NaN is refused along with zero and negative steps.
    if (!(deltaTime > 0.0f)) {
        return;
    }
    SyncStructure();
    for (Rigidbody* body : _bodies) {
        SyncBodyFromTransform(*body);
        ApplyBodyInputs(*body, deltaTime);
    }
    // A separate loop, run once the bodies have their poses for this step, so that the triggers
    // are placed from final starting poses.
    for (Rigidbody* body : _bodies) {
        for (Collider* collider : body->_triggerColliders) {
            SyncTriggerToBody(*collider);
        }
    }
    // No sub-step limit means one Bullet step of exactly deltaTime, with no interpolation.
    _world->stepSimulation(deltaTime, 0, deltaTime);
    ++_stepCount;
    for (Rigidbody* body : _bodies) {
        // Bodies outside Bullet keep their revision. If no input moved such a body either,
        // WriteBackPose returns at once.
        if (body->_inBullet) {
            ++body->_poseRevision;  // moved by the step (kinematic ones may be set by the solver)
        }
        WriteBackPose(*body);
    }
    CollectTriggerPairs();
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) const {
    if (object->getUserIndex() == kColliderTag) {
        return static_cast<Collider*>(object->getUserPointer());
    }
    if (object->getUserIndex() == kBodyTag) {
        const auto* body = static_cast<const Rigidbody*>(object->getUserPointer());
        // A tagged body can be without solid colliders, and the fallback below needs at least one.
        if (body->_solidColliders.empty()) {
            return nullptr;
        }
        // The index is that of the child in the compound. When a body uses its single shape
        // directly there is no child index, and the first collider is the right one. For example,
        // -1 with one collider gives that collider.
        const auto index = static_cast<std::size_t>(childIndex);
        return childIndex >= 0 && index < body->_solidColliders.size() ? body->_solidColliders[index]
                                                                       : body->_solidColliders.front();
    }
    return nullptr;
}

// Gathers the pairs touching in this step, with a trigger on at least one side, and compares them
// with the pairs of the step before to find starts and ends of contact.
void PhysicsWorld::CollectTriggerPairs() {
    _currentPairs.clear();
    const int manifolds = _dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = _dispatcher->getManifoldByIndexInternal(i);
        const btCollisionObject* object0 = manifold->getBody0();
        const btCollisionObject* object1 = manifold->getBody1();
        if (object0->hasContactResponse() && object1->hasContactResponse()) {
            continue;  // neither side is a trigger
        }
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            // Bullet also keeps points for shapes that are close but still apart. A positive
            // distance is such a gap and does not count as touching.
            if (point.getDistance() > 0) {
                continue;
            }
            Collider* a = ColliderOf(object0, point.m_index0);
            Collider* b = ColliderOf(object1, point.m_index1);
            if (a == nullptr || b == nullptr || a == b) {
                continue;
            }
            // Ordering by instance ID gives two colliders the same key whichever side Bullet lists
            // first.
            if (a->GetInstanceID() > b->GetInstanceID()) {
                std::swap(a, b);
            }
            _currentPairs.push_back({a->GetInstanceID(), b->GetInstanceID(), a, b});
        }
    }
    // Several contact points between the same two colliders give equal entries. Sorting puts them
    // side by side for the removal and prepares both lists for the merge below.
    std::sort(_currentPairs.begin(), _currentPairs.end());
    _currentPairs.erase(std::unique(_currentPairs.begin(), _currentPairs.end()), _currentPairs.end());

    // Events of the last step that were not dispatched are dropped here, so the dispatch has to
    // come between steps.
    _events.clear();
    auto current = _currentPairs.begin();
    auto previous = _previousPairs.begin();
    // Walks both sorted lists together. With previous pairs (1, 2) and (3, 4) and current pairs
    // (1, 2) and (5, 6), the shared pair causes nothing, (3, 4) gives an exit and (5, 6) an enter.
    while (current != _currentPairs.end() || previous != _previousPairs.end()) {
        if (previous == _previousPairs.end() || (current != _currentPairs.end() && *current < *previous)) {
            _events.push_back({current->a->weak_from_this(), current->b->weak_from_this(), true});
            ++current;
        } else if (current == _currentPairs.end() || *previous < *current) {
            _events.push_back({previous->a->weak_from_this(), previous->b->weak_from_this(), false});
            ++previous;
        } else {
            ++current;
            ++previous;
        }
    }
    // This step's pairs become the previous ones. The swap also keeps the other list's storage for
    // reuse, and its old content is cleared at the next collection.
    std::swap(_currentPairs, _previousPairs);
}

void PhysicsWorld::DispatchTriggers() {
    // Callbacks may disable or destroy colliders: each event checks that both sides are still in
    // the world before each delivery.
    auto stillHere = [this](const std::shared_ptr<Object>& object) {
        // The cast of a null pointer stays null; the collider is read only after the test of
        // `object` in the next line.
        const auto* collider = static_cast<const Collider*>(object.get());
        return object && !collider->IsDestroyed() && collider->_world == this;
    };
    auto deliver = [&](Collider& self, Collider& other, bool enter) {
        SceneObject& object = self.sceneObject();
        enter ? object.SendTriggerEnter(other) : object.SendTriggerExit(other);
        // The body's object hears about the contacts of colliders on its children.
        if (stillHere(self.weak_from_this().lock()) && self._body != nullptr &&
            &self._body->sceneObject() != &object) {
            SceneObject& bodyObject = self._body->sceneObject();
            enter ? bodyObject.SendTriggerEnter(other) : bodyObject.SendTriggerExit(other);
        }
    };
    for (std::size_t i = 0; i < _events.size(); ++i) {
        const bool enter = _events[i].enter;
        // The events hold weak pointers, so they do not keep colliders alive between step and
        // dispatch. The locked pointers do so during delivery, even when a callback destroys one
        // of them.
        const std::shared_ptr<Object> a = _events[i].a.lock();
        const std::shared_ptr<Object> b = _events[i].b.lock();
        if (!stillHere(a) || !stillHere(b)) {
            continue;
        }
        auto& colliderA = static_cast<Collider&>(*a);
        auto& colliderB = static_cast<Collider&>(*b);
        deliver(colliderA, colliderB, enter);
        // The first delivery may have removed either collider, in which case the other side hears
        // nothing.
        if (stillHere(a) && stillHere(b)) {
            deliver(colliderB, colliderA, enter);
        }
    }
    _events.clear();
}

// ---- queries ----

namespace {

struct RayCallback final : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, bool hitTriggers)
        : ClosestRayResultCallback(from, to), hitTriggers(hitTriggers) {}

    // Only the ray's mask is tested against the object's group. The object's own mask is ignored,
    // so the layer collision matrix has no say in ray queries.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if ((proxy->m_collisionFilterGroup & m_collisionFilterMask) == 0) {
            return false;
        }
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return hitTriggers || object->hasContactResponse();
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Bullet's closest-hit callback does not keep the child index, so it is saved here. Each
        // accepted hit is nearer than the one before, which leaves the index of the nearest.
        // Without shape information it is -1, and ColliderOf falls back to the first collider.
        childIndex = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    bool hitTriggers;
    int childIndex = -1;
};

}  // namespace

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           LayerMask layerMask, bool hitTriggers, RaycastHit* hit) {
    const Vector3 unit = direction.normalized();
    // The negated comparison also refuses a NaN distance.
    if (unit == Vector3::zero() || !(maxDistance >= 0.0f)) {
        return false;
    }
    // An infinite distance, the default in Physics, becomes 100000 units here, which keeps the end
    // point finite.
    const float length = std::min(maxDistance, kLongestRay);
    SyncStructure();
    for (Rigidbody* body : _bodies) {
        for (Collider* collider : body->_triggerColliders) {
            SyncTriggerToBody(*collider);
        }
    }
    // Objects may have been placed since the last step without new bounds, and the ray finds its
    // candidates through the bounds.
    _world->updateAabbs();

    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + unit * length);
    RayCallback callback(from, to, hitTriggers);
    callback.m_collisionFilterGroup = -1;
    callback.m_collisionFilterMask = static_cast<int>(layerMask.value);
    _world->rayTest(from, to, callback);
    if (!callback.hasHit()) {
        return false;
    }
    if (hit != nullptr) {
        hit->point = FromBullet(callback.m_hitPointWorld);
        hit->normal = FromBullet(callback.m_hitNormalWorld).normalized();
        // The fraction is relative to the cut length, not to maxDistance: for an infinite ray a
        // fraction of 0.001 means 100 units.
        hit->distance = static_cast<float>(callback.m_closestHitFraction) * length;
        hit->collider = ColliderOf(callback.m_collisionObject, callback.childIndex);
        // Null for a static collider, while triggers and solid parts of a body report the body
        // they ride on.
        hit->rigidbody = hit->collider != nullptr ? hit->collider->_body : nullptr;
    }
    return true;
}

}  // namespace Engine
