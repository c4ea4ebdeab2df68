#pragma once

#include "engine/Core/Ref.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Component.h"

namespace KalvoraGames::Zelvane {

// The lobby's camera rig, authored references only. The engine has no audio-listener
// component, so the listener is referenced as a plain component.
class LobbyCameraViewLayout final : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> Camera;
    Engine::Ref<Engine::Component> AudioListener;

    void Visit(Engine::FieldVisitor& v) override;
};

}  // namespace KalvoraGames::Zelvane
