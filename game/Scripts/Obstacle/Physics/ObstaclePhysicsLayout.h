#pragma once

#include <string>
#include <vector>

#include "engine/Math/Vector3.h"
#include "engine/Serialization/FieldVisitor.h"
#include "foundation/MVVM/Runtime/ViewLayout.h"

namespace Engine {
class Collider;
}

namespace KalvoraGames::Zelvane {

// The colliders of one obstacle: every active collider on this object and below it.
class ObstaclePhysicsLayout final : public MVVM::ViewLayout {
public:
    // The object's name without the pool's clone suffix, set when the layout wakes.
    std::string OriginName;

    // Enabled colliders on active objects of this object's subtree, in hierarchy order.
    std::vector<const Engine::Collider*> GetColliders() const;

    // World position recorded at the last fixed step (a debugging aid).
    const Engine::Vector3& PreviousPosition() const { return _previousPosition; }
    bool IsDrawGizmos() const { return _isDrawGizmos; }

    void Visit(Engine::FieldVisitor& v) override { v("_isDrawGizmos", _isDrawGizmos); }

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    bool _isDrawGizmos = false;
    Engine::Vector3 _previousPosition;
};

}  // namespace KalvoraGames::Zelvane
