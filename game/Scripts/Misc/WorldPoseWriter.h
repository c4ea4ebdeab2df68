#pragma once

#include <cstdint>

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Transform.h"

namespace KalvoraGames::Zelvane {

// Sets a transform's world position and rotation each frame, skipping the set when it could
// change nothing: the pose is the one written last, to the bit, onto the same transform, and
// the transform's change stamp has not moved since (neither it nor a parent was touched), so
// the set would work out the same local pose again. The stamp is read only once a pose comes
// again (reading it refreshes the transform, which a pose that moves every frame need not
// pay for). A view keeps one writer per layout and forgets it when the layout goes back.
class WorldPoseWriter final {
public:
    void Write(Engine::Transform& transform, const Engine::Vector3& position,
               const Engine::Quaternion& rotation);
    void Forget() { _transform = nullptr; }

private:
    bool IsLast(const Engine::Transform& transform, const Engine::Vector3& position,
                const Engine::Quaternion& rotation) const;

    const Engine::Transform* _transform = nullptr;
    Engine::Vector3 _position;
    Engine::Quaternion _rotation;
    // The stamp right after the last pose was set again; 0 (never a stamp) until then.
    std::uint64_t _stamp = 0;
};

}  // namespace KalvoraGames::Zelvane
