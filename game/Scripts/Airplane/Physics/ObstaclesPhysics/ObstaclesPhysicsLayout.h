#pragma once

#include <string>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Math/Vector3.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Component.h"
#include "engine/Serialization/FieldVisitor.h"

namespace KalvoraGames::Zelvane {

// The pooled obstacle body of one plane: a kinematic trigger body that records every
// collider entering a trigger contact with it until the list is cleared.
class ObstaclesPhysicsLayout final : public Engine::Component {
public:
    // Contacts one step can record before the list grows.
    static constexpr std::size_t TriggeredCapacity = 16;

    ObstaclesPhysicsLayout();

    Engine::Ref<Engine::Rigidbody> Rigidbody;
    // The main collider, registered with the collision registry.
    Engine::Ref<Engine::Collider> Collider;

    // Order of entry, duplicates included.
    const std::vector<const Engine::Collider*>& TriggeredColliders() const { return _triggeredColliders; }
    void ClearTriggeredColliders() { _triggeredColliders.clear(); }
    // The object's name without "(clone)" parts, taken when the component wakes (or at
    // the first read, when that comes before).
    const std::string& OriginName() const;
    const Engine::Vector3& PreviousPosition() const { return _previousPosition; }

    void Visit(Engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    bool _isDrawGizmos = false;
    std::vector<const Engine::Collider*> _triggeredColliders;
    Engine::Vector3 _previousPosition;
    mutable std::string _originName;
    mutable bool _hasOriginName = false;
};

}  // namespace KalvoraGames::Zelvane
