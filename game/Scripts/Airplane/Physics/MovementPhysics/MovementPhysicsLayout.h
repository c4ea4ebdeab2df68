#pragma once

#include <string>

#include "engine/Core/Ref.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Component.h"
#include "engine/Serialization/FieldVisitor.h"

namespace KalvoraGames::Zelvane {

// The pooled movement body of one plane. The template carries the body's collider (which
// the track walls stop) and faces world +z.
class MovementPhysicsLayout final : public Engine::Component {
public:
    Engine::Ref<Engine::Rigidbody> Rigidbody;

    // The object's name without "(clone)" parts, taken when the component wakes (or at
    // the first read, when that comes before).
    const std::string& OriginName() const;

    void Visit(Engine::FieldVisitor& v) override { v("Rigidbody", Rigidbody); }

protected:
    void Awake() override;

private:
    mutable std::string _originName;
    mutable bool _hasOriginName = false;
};

}  // namespace KalvoraGames::Zelvane
