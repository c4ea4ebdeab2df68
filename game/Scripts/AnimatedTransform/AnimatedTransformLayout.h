#pragma once

#include <string>

#include "engine/Core/Ref.h"
#include "engine/Motion/Animator.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Transform.h"
#include "engine/Serialization/FieldVisitor.h"

namespace KalvoraGames::Zelvane {

// The root of an animated obstacle rig: the rig's animator and the transform whose pose the
// animation drives (the obstacle follows that pose).
class AnimatedTransformLayout final : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> Animator;
    Engine::Ref<Engine::Transform> Target;
    // The object's name without the pool's clone suffix, set when the layout wakes.
    std::string OriginName;

    void Visit(Engine::FieldVisitor& v) override {
        v("Animator", Animator);
        v("Target", Target);
    }

protected:
    void Awake() override;
};

}  // namespace KalvoraGames::Zelvane
