#pragma once

#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"

namespace Utilities::Engine {

// An on/off pair of child objects: one is active, the other not.
class OnOffPanel final : public ::Engine::Component {
public:
    void SetState(bool value);
    void On() { SetState(true); }
    void Off() { SetState(false); }

    ::Engine::Ref<::Engine::SceneObject> on;
    ::Engine::Ref<::Engine::SceneObject> off;

    void Visit(::Engine::FieldVisitor& visitor) override;
};

}  // namespace Utilities::Engine
